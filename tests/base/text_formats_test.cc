/*
 * Sends JSON documents through the parser and the writer, pins the exact layout of styled text and
 * the results for bad input, and splits a URL into its parts.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "base/url.h"
#include "base/variant_text.h"

namespace {

using base::json::JsonValue;

TEST(JsonTest, ADocumentSurvivesWritingAndReading) {
  JsonValue json;
  // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992, so the number
  // has to be read as an integer.
  ASSERT_EQ(json.ParseFromJson(R"({"n": 9007199254740993, "list": [1.5, "é", null], "on": true})"),
            JsonValue::kOk);
  EXPECT_EQ(json["n"].AsVariant().AsInteger(), 9007199254740993);
  EXPECT_EQ(json["list"].Elements().at(1).AsString(), "é");
  // Looking up a key in a boolean gives a value that reads as 0.
  EXPECT_EQ(json["on"]["missing"].AsInt(), 0);

  JsonValue copy;
  ASSERT_EQ(copy.ParseFromJson(json.ToStyledString()), JsonValue::kOk);
  EXPECT_EQ(copy.AsVariant(), json.AsVariant());
}

TEST(JsonTest, StyledTextIsIndentedAsQtWritesIt) {
  JsonValue json;
  // The string holds an escaped quote and brackets, which must not change the layout. Keys come
  // out sorted, and empty containers still take two lines.
  ASSERT_EQ(json.ParseFromJson(R"({"b": [], "a": {"c": [1, "x\"],[{"]}, "d": {}, "e": [{}]})"),
            JsonValue::kOk);
  EXPECT_EQ(json.ToStyledString(), R"({
    "a": {
        "c": [
            1,
            "x\"],[{"
        ]
    },
    "b": [
    ],
    "d": {
    },
    "e": [
        {
        }
    ]
}
)");
  EXPECT_EQ(JsonValue(Variant("a")).ToStyledString(), R"("a")");
}

TEST(JsonTest, StyledTextOfADeepDocumentStaysLinear) {
  constexpr int kDepth = 1000;
  std::string text = R"({"a":)";
  for (int i = 0; i < kDepth; ++i) text += "[1,";
  text += "1" + std::string(kDepth, ']') + "}";
  JsonValue json;
  ASSERT_EQ(json.ParseFromJson(text), JsonValue::kOk);

  const std::string styled = json.ToStyledString();
  // Past this depth lines stop moving right. Without the cap the innermost of 1000 levels would be
  // indented by about 4000 spaces, and the text would grow with the square of the depth.
  constexpr size_t kWidestIndent = 4 * base::variant::kMaxIndentedDepth;
  EXPECT_LT(styled.size(), text.size() * (kWidestIndent + 2));
  EXPECT_NE(styled.find("\n" + std::string(kWidestIndent, ' ') + "1"), std::string::npos);
  EXPECT_EQ(styled.find(std::string(kWidestIndent + 1, ' ')), std::string::npos);
  JsonValue copy;
  ASSERT_EQ(copy.ParseFromJson(styled), JsonValue::kOk);
  EXPECT_EQ(copy.AsVariant(), json.AsVariant());
}

TEST(JsonTest, BadDocumentsGiveAnErrorAndNull) {
  const std::pair<std::string, JsonValue::ParseResult> cases[] = {
      {"", JsonValue::kMalformed},
      {R"({"a": )", JsonValue::kMalformed},
      {"[1]", JsonValue::kRootIsNoObject},
      {R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
       JsonValue::kTooDeep},
  };
  for (const auto& [text, expected] : cases) {
    // Starts as 1, so a null afterwards shows that a failed parse clears the old value.
    JsonValue json(Variant(1));
    EXPECT_EQ(json.ParseFromJson(text), expected) << text.substr(0, 20);
    EXPECT_TRUE(json.IsNull());
  }
}

TEST(UrlTest, PartsAreKeptByteForByte) {
  // Case, %20 and ".." stay as written, and the port stays in the host. The '?' and the fragment
  // are not part of the query.
  const auto url = base::net::URL::From("App://MyModule:80/A%20b/../c?x=1#top");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->scheme, "App");
  EXPECT_EQ(url->host, "MyModule:80");
  EXPECT_EQ(url->path, "/A%20b/../c");
  EXPECT_EQ(url->query, "x=1");
  // Text without a scheme gives no URL.
  EXPECT_FALSE(base::net::URL::From("module/page"));
}

}  // namespace
