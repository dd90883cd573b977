/*
 * Turns plain functions into item builders. One function gives an item's id and the other its
 * type, and FunctionItemBuilder answers from the two. The overloads that take keys or indices wrap
 * a lookup on the item in such functions, and each factory ends in the ByItemIdAndTypeOf that
 * takes both functions.
 */
#include <utility>

#include "framework/zxui/ui/layout/zx_for.h"

namespace zxui {
namespace {

class FunctionItemBuilder final : public ZXForItemBuilder {
 public:
  FunctionItemBuilder(IdFunction id_of, TypeFunction type_of)
      : id_of_(std::move(id_of)), type_of_(std::move(type_of)) {}

  std::string IdOf(const Variant& item) override { return id_of_ ? id_of_(item) : std::string(); }
  bool IsEqual(const Variant& a, const Variant& b) override { return a.IsEqual(b); }
  // ByItemIdOf passes nullptr as the type function, so this check is needed: calling an empty
  // std::function throws.
  int ItemType(const Variant& item) override { return type_of_ ? type_of_(item) : kNoType; }

 private:
  const IdFunction id_of_;
  const TypeFunction type_of_;
};

// Every form reads ids alike, on purpose: an integer id is its decimal text, also with a type.
std::string AsId(const Variant& id) {
  // The integer 7 and the string "7" therefore name the same item.
  return id.IsString() ? id.AsStr() : std::to_string(id.AsInteger());
}

// The closure owns its copy of the key, so the caller's characters need not outlive the call.
ZXForItemBuilder::IdFunction IdAt(std::string key) {
  return [key = std::move(key)](const Variant& item) { return AsId(item.Get(key)); };
}

ZXForItemBuilder::IdFunction IdAt(int64_t index) {
  return [index](const Variant& item) { return AsId(item.At(index)); };
}

}  // namespace

std::unique_ptr<ZXForItemBuilder> ZXForItemBuilder::ByItemIdOf(const char* key) {
  return ByItemIdOf(IdAt(key));
}

std::unique_ptr<ZXForItemBuilder> ZXForItemBuilder::ByItemIdOf(int64_t index) {
  return ByItemIdOf(IdAt(index));
}

std::unique_ptr<ZXForItemBuilder> ZXForItemBuilder::ByItemIdOf(IdFunction id_of) {
  return ByItemIdAndTypeOf(std::move(id_of), nullptr);
}

std::unique_ptr<ZXForItemBuilder> ZXForItemBuilder::ByItemIdAndTypeOf(const char* id_key,
                                                                      const char* type_key) {
  // Both keys become std::string, so neither pointer may be null.
  return ByItemIdAndTypeOf(IdAt(id_key), [key = std::string(type_key)](const Variant& item) {
    return item.GetInt32(key);
  });
}

std::unique_ptr<ZXForItemBuilder> ZXForItemBuilder::ByItemIdAndTypeOf(int64_t id_index,
                                                                      int64_t type_index) {
  return ByItemIdAndTypeOf(
      IdAt(id_index), [type_index](const Variant& item) { return item.At(type_index).AsInt32(); });
}

std::unique_ptr<ZXForItemBuilder> ZXForItemBuilder::ByItemIdAndTypeOf(IdFunction id_of,
                                                                      TypeFunction type_of) {
  return std::make_unique<FunctionItemBuilder>(std::move(id_of), std::move(type_of));
}

}  // namespace zxui
