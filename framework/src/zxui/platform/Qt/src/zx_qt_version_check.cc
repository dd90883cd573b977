/*
 * Stops the build when the Qt headers are older than 6.4.0.
 */
#include <QtGlobal>

static_assert(QT_VERSION >= QT_VERSION_CHECK(6, 4, 0), "Kelmar needs Qt 6.4 or later");
