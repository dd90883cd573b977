// Rich text: a span tree, as JSON, made into the label's text.
#include <QApplication>
#include <QLabel>

#include "base/json.h"
#include "fuzz_support.h"
#include "zxui/platform/Qt/src/widget/text/zx_rich_text_maker.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The application picks its platform when it is constructed, so this has to be set first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  base::json::JsonValue json;
  if (json.ParseFromJson(kelmar::fuzz::AsText(data, size)) != base::json::JsonValue::kOk) return 0;
  QLabel label;
  zxui::ZXRichTextMaker maker(&label);
  maker.SetDpi(json.AsVariant().GetDouble("dpi", 1));
  for (const Variant& span : json["spans"].AsVariant().AsArray()) maker.PushSpan(span);
  // The whole document is pushed as a span too, so an input that is one bare span, without a
  // "spans" list, still reaches the maker.
  maker.PushSpan(json.AsVariant());
  maker.Apply([] {});
  return 0;
}
