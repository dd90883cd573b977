/*
 * Pins down how a Variant compares, converts, copies and prints the values it can hold. Copies
 * share storage until one is written, so several tests change one copy and then read the other.
 * Readers answer a missing key or another kind with a fallback instead of failing, and the tests
 * count on that when they look up what should not be there.
 */
#include "base/variant.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/variant_text.h"

namespace {

TEST(VariantTest, IntegersCompareByValueAndKeepTheirBits) {
  constexpr uint64_t kLargest = std::numeric_limits<uint64_t>::max();
  EXPECT_EQ(Variant(int8_t{7}), Variant(uint64_t{7}));
  // Both have the same 64 bits, so the comparison has to take the sign into account.
  EXPECT_NE(Variant(-1), Variant(kLargest));
  EXPECT_EQ(Variant(kLargest).AsUint64(), kLargest);
  // Converting by way of a signed integer would give -1.
  EXPECT_GT(Variant(kLargest).AsDouble(), 0);
  // The value is above the int32 maximum; its 32 bits are kept and read as a negative number.
  EXPECT_EQ(Variant(0xFF112233u).AsInt32(), static_cast<int32_t>(0xFF112233u));
  // An integer and a double are unequal even at the same value, though GetDouble reads an integer
  // as a double.
  EXPECT_NE(Variant(1), Variant(1.0));
  EXPECT_EQ(Variant(VariantMap{{"n", 1}}).GetDouble("n"), 1.0);
  EXPECT_TRUE(std::isnan(Variant(NAN).AsDouble()));
}

TEST(VariantTest, ReadersFallBackForAMissingKeyOrAnotherKind) {
  const Variant record = VariantMap{{"name", "Ada"}, {"nothing", nullptr}};
  // The key exists but holds a string, so the fallback is returned.
  EXPECT_EQ(record.GetInt32("name", 5), 5);
  EXPECT_EQ(record.GetString("absent", "none"), "none");
  // Compares addresses: a failed lookup gives the one shared empty value, on which the next lookup
  // can go on.
  EXPECT_EQ(&record["absent"]["deeper"], &Variant::EmptyVariant());
  // A key that holds null still counts as present.
  EXPECT_TRUE(record.Has("nothing"));
  EXPECT_TRUE(Variant().AsArray().empty());
  EXPECT_STREQ(Variant(3).AsCStr(), "");
}

TEST(VariantTest, StringsOfAnyLengthKeepEveryByte) {
  for (const size_t length : {0, 15, 16, 1000}) {
    // Puts a zero byte first in every text but the empty one, so code that measured up to the
    // first zero would lose the rest.
    const std::string text = std::string(length, 'x').replace(0, 1, length ? 1 : 0, '\0');
    Variant value = "something that was here before";
    value = Variant(text);
    EXPECT_EQ(Variant(value).AsStr(), text);
    // The index just past the text is the terminator.
    EXPECT_EQ(value.AsCStr()[length], '\0');
  }
}

TEST(VariantTest, CopiesShareUntilWrittenAndThenDiffer) {
  Variant original;
  original.Set("list", VariantArray{1, 2});
  Variant copy = original;
  // The same address shows that the copy has not duplicated the map.
  EXPECT_EQ(&copy.AsMap(), &original.AsMap());

  // The write goes through two shared levels, the map and the list in it; both must be separated,
  // or the 3 would show in the original.
  copy["list"].Add(3);
  EXPECT_EQ(original.Get("list"), Variant(VariantArray{1, 2}));
  EXPECT_EQ(copy.Get("list").Size(), 3u);
}

TEST(VariantTest, AReferenceTakenBeforeACopyDoesNotWriteIntoTheCopy) {
  Variant original;
  // Points into the original's inner map and stays usable after the copy. Were that map shared
  // with the copy, the assignment through this reference would change both.
  Variant& inner = original["outer"]["inner"];
  const Variant copy = original;
  inner = 1;
  EXPECT_TRUE(copy["outer"]["inner"].IsNull());
}

TEST(VariantTest, CanTakeItsOwnPartAndHoldItself) {
  Variant value = VariantMap{{"child", VariantMap{{"text", "long enough to be on the heap"}}}};
  // The source lies inside the value being replaced, so it must be held before the old map is let
  // go.
  value = value.Get("child");
  // Stores the value as it was, with "self" still null, so no cycle arises and the second "self"
  // down is null.
  value["self"] = value;
  EXPECT_EQ(value.Get("self").GetString("text"), "long enough to be on the heap");
  EXPECT_TRUE(value.Get("self").Get("self").IsNull());
}

TEST(VariantTest, LargeMapsFindEveryKeyWhateverTheOrderOfWriting) {
  Variant rising, falling;
  for (int i = 0; i < 50; ++i) {
    // Keys sort as text, "10" before "2", so even counting upwards does not write them in order.
    rising.Set(std::to_string(i), i);
    falling.Set(std::to_string(49 - i), 49 - i);
  }
  EXPECT_EQ(rising, falling);
  EXPECT_TRUE(rising.Remove("20"));
  // Only the removed key falls back to -1; its neighbours must still be found.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(rising.GetInt32(std::to_string(i), -1), i == 20 ? -1 : i);
}

// A record written out of order, or with a key twice, is the one that its writes in turn give.
TEST(VariantTest, ARecordOfEntriesIsOrderedAndItsLastWriteOfAKeyWins) {
  // "b" goes from 1 to 6 and "c" from 2 to 4, with other keys written in between.
  const VariantMap written{{"b", 1}, {"c", 2}, {"a", 3}, {"c", 4}, {"d", 5}, {"b", 6}};
  VariantMap expected;
  for (const auto& [key, value] :
       std::initializer_list<std::pair<const char*, int>>{{"a", 3}, {"b", 6}, {"c", 4}, {"d", 5}}) {
    expected[key] = value;
  }
  EXPECT_EQ(written, expected);
  std::vector<std::string> keys;
  for (const auto& [key, value] : written) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c", "d"}));
  ASSERT_NE(written.Find("c"), nullptr);
  EXPECT_EQ(*written.Find("c"), Variant(4));
}

TEST(VariantTest, PointersCompareByAddressAndWeakOnesDoNotOwn) {
  auto number = std::make_shared<int>(1);
  const Variant weak = std::weak_ptr(number);
  // These temporaries end with their statements, so number is again the only owner when it is
  // reset below.
  EXPECT_EQ(Variant(number), Variant(number));
  EXPECT_NE(Variant(number), Variant(std::make_shared<int>(1)));
  EXPECT_EQ(weak.AsAnyWeak().lock(), number);
  number.reset();
  EXPECT_TRUE(weak.AsAnyWeak().expired());
}

TEST(VariantTest, ASharedPointerReadsBackOnlyAsTheTypeThatItWentInAs) {
  struct Shape {
    virtual ~Shape() = default;
  };
  struct Circle : Shape {};
  const Variant number = std::make_shared<int>(5);
  // The object is a Circle but goes in as a Shape, and only the type it went in as reads it back.
  const Variant shape = std::shared_ptr<Shape>(std::make_shared<Circle>());
  const Variant untyped = std::shared_ptr<void>(std::make_shared<int>(6));

  EXPECT_EQ(*number.AsShared<int>(), 5);
  // Adding const to the stored type is allowed.
  EXPECT_EQ(*number.AsShared<const int>(), 5);
  EXPECT_EQ(number.AsShared<std::string>(), nullptr);
  EXPECT_EQ(number.AsShared<Shape>(), nullptr);
  // Asking for void gives the pointer whatever its type.
  EXPECT_EQ(number.AsShared<void>(), number.AsAnyShared());
  EXPECT_NE(shape.AsShared<Shape>(), nullptr);
  EXPECT_EQ(shape.AsShared<Circle>(), nullptr);
  EXPECT_EQ(untyped.AsShared<int>(), nullptr);
  // Arrays and strings are kinds of their own, so they do not read back as shared pointers to
  // their C++ types.
  EXPECT_EQ(Variant(VariantArray{1}).AsShared<VariantArray>(), nullptr);
  EXPECT_EQ(Variant(std::string(40, 'x')).AsShared<std::string>(), nullptr);

  // The type travels with every copy, move and container.
  Variant copy = number;
  Variant moved = std::move(copy);
  const Variant map = VariantMap{{"p", moved}};
  Variant assigned;
  assigned = map.Get("p");
  EXPECT_EQ(*assigned.AsShared<int>(), 5);
  // The new value takes the pointer's type away together with the pointer.
  assigned = 1;
  EXPECT_EQ(assigned.AsShared<int>(), nullptr);
}

TEST(VariantTest, MasksKeysAtEveryDepth) {
  const Variant value = VariantMap{
      {"pin", 1234}, {"users", VariantArray{VariantMap{{"id", -1}, {"pin", VariantArray{5}}}}}};
  // The mask replaces the whole value, be it a number or an array, and also reaches maps inside
  // arrays.
  EXPECT_EQ(base::variant::VariantToStringWithout(value, {"pin"}),
            "{pin: ***, users: [{id: -1, pin: ***}]}");
  EXPECT_EQ(base::variant::VariantToStringWithout(value, {"pin"}, true),
            "{\n  pin: ***,\n  users: [\n    {\n      id: -1,\n      pin: ***\n    }\n  ]\n}");
}

TEST(VariantTest, StyledTextOfADeepValueStaysLinear) {
  constexpr int kDepth = 1000;
  Variant value = "end";
  // Each round wraps the previous value in a new array, so "end" lies 1000 arrays deep.
  for (int i = 0; i < kDepth; ++i) value = VariantArray{1, std::move(value)};

  const std::string plain = base::variant::VariantToStringWithout(value, {});
  // Each level adds the five characters of "[1, ]" and the quoted word five more: 5005 in all.
  EXPECT_EQ(plain.size(), kDepth * std::string("[1, ]").size() + std::string(R"("end")").size());
  const std::string styled = base::variant::VariantToStringWithout(value, {}, true);
  constexpr size_t kWidestIndent = 2 * base::variant::kMaxIndentedDepth;
  EXPECT_LT(styled.size(), plain.size() * (kWidestIndent + 2));
  // The innermost line sits exactly at the widest indent, and the next check finds no longer run
  // of spaces.
  EXPECT_NE(styled.find("\n" + std::string(kWidestIndent, ' ') + R"("end")"), std::string::npos);
  EXPECT_EQ(styled.find(std::string(kWidestIndent + 1, ' ')), std::string::npos);
}

}  // namespace
