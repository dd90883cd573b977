/*
 * Converts between JSON text and `Variant` trees, with Qt as parser and writer. `ParseFromJson`
 * runs Qt's parser and turns the result into variants through `FromQt`; `ToStyledString` goes back
 * through `ToQt`, has Qt write compact text and lays that out with `Indented`. Both conversions
 * recurse once per level of nesting.
 */
#include "base/json.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

#include "base/variant_text.h"

namespace base::json {
namespace {

Variant FromQt(const QJsonValue& json) {
  switch (json.type()) {
    case QJsonValue::Bool:
      return json.toBool();
    case QJsonValue::Double:
      // Qt gives whole and fractional numbers the same JSON type, and only the variant tells them
      // apart. Read as a double, 9007199254740993 would become 9007199254740992.
      if (json.toVariant().typeId() == QMetaType::LongLong) return json.toInteger();
      return json.toDouble();
    case QJsonValue::String:
      return json.toString().toStdString();
    case QJsonValue::Array: {
      VariantArray array;
      for (const QJsonValue& element : json.toArray()) array.push_back(FromQt(element));
      return array;
    }
    case QJsonValue::Object: {
      const QJsonObject object = json.toObject();
      VariantMap map;
      for (auto it = object.begin(); it != object.end(); ++it) {
        map[it.key().toStdString()] = FromQt(it.value());
      }
      return map;
    }
    default:
      return {};
  }
}

QJsonValue ToQt(const Variant& value) {
  switch (value.Type()) {
    case VariantType::kBoolean:
      return value.AsBoolean();
    case VariantType::kInteger:
      return static_cast<qint64>(value.AsInteger());
    case VariantType::kDouble:
      return value.AsDouble();
    case VariantType::kString:
      return QString::fromStdString(value.AsStr());
    case VariantType::kArray: {
      QJsonArray array;
      for (const Variant& element : value.AsArray()) array.append(ToQt(element));
      return array;
    }
    case VariantType::kMap: {
      QJsonObject object;
      for (const auto& [key, member] : value.AsMap()) {
        object.insert(QString::fromStdString(key), ToQt(member));
      }
      return object;
    }
    default:
      return {};
  }
}

bool Opens(char c) { return c == '{' || c == '['; }
bool Closes(char c) { return c == '}' || c == ']'; }

// Qt's own indented form of compact text, except that indentation stops growing at
// `kMaxIndentedDepth` levels: otherwise the text of a deep value grows with the square of its
// depth.
std::string Indented(std::string_view compact) {
  constexpr size_t kIndentWidth = 4;
  std::string text;
  text.reserve(compact.size() * 2);
  int depth = 0;
  const auto indent = [&] {
    text.append(kIndentWidth * std::clamp(depth, 0, variant::kMaxIndentedDepth), ' ');
  };
  bool in_string = false, escaped = false;
  for (size_t i = 0; i < compact.size(); ++i) {
    const char c = compact[i];
    if (in_string) {
      text += c;
      // Only a quote without a backslash before it ends the string. In `\\"` the second backslash
      // clears `escaped`, so the quote does end it; in `\"` it does not.
      in_string = escaped || c != '"';
      escaped = !escaped && c == '\\';
      continue;
    }
    if (Opens(c)) {
      text.append({c, '\n'});
      ++depth;
      // Before a closing bracket no indent is written, because that bracket writes its own, one
      // level less deep.
      if (i + 1 == compact.size() || !Closes(compact[i + 1])) indent();
    } else if (Closes(c)) {
      --depth;
      // An empty container reuses the line break of its opening bracket, so `[]` becomes `[`, a
      // line break and `]`. Looking back one character relies on the text starting with an opening
      // bracket, as Qt's compact form does.
      if (!Opens(compact[i - 1])) text += '\n';
      indent();
      text += c;
    } else if (c == ',') {
      text += ",\n";
      indent();
    } else if (c == ':') {
      text += ": ";
    } else {
      in_string = c == '"';
      text += c;
    }
  }
  return text + '\n';
}

}  // namespace

JsonValue::ParseResult JsonValue::ParseFromJson(std::string_view text) {
  // Cleared first, so that a failed parse leaves null and not the value of an earlier one.
  value_ = nullptr;
  QJsonParseError error;
  const auto document = QJsonDocument::fromJson(QByteArray(text.data(), std::ssize(text)), &error);
  if (error.error == QJsonParseError::DeepNesting) return kTooDeep;
  if (error.error != QJsonParseError::NoError) return kMalformed;
  if (!document.isObject()) return kRootIsNoObject;
  value_ = FromQt(document.object());
  return kOk;
}

std::string JsonValue::ToStyledString() const {
  const QJsonValue json = ToQt(value_);
  const auto indented = [](const QJsonDocument& document) {
    return Indented(document.toJson(QJsonDocument::Compact).toStdString());
  };
  if (json.isObject()) return indented(QJsonDocument(json.toObject()));
  if (json.isArray()) return indented(QJsonDocument(json.toArray()));
  // Qt writes a scalar only inside a container.
  const QByteArray in_brackets = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
  // The string x is written as `["x"]` and loses its first and last character, which leaves `"x"`.
  // Unlike an object or array, a scalar gets no line break at the end.
  return in_brackets.sliced(1).chopped(1).toStdString();
}

std::vector<JsonValue> JsonValue::Elements() const {
  // The elements are copied, so the result stays valid when this value changes.
  return {value_.AsArray().begin(), value_.AsArray().end()};
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
  return {value_.AsMap().begin(), value_.AsMap().end()};
}

}  // namespace base::json
