/*
 * Declares the view builders and theme set-up shared by the guide's sources.
 */
#pragma once

#include <string>

#include "framework/zxui/foundation/reactive/zx_value.h"

void Card(const ZXValue<std::string>& name, const ZXValue<double>& progress);
void Numbers();
void Greeting();
void InstallTheme();
