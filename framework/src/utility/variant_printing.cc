/*
 * Turns variants into text, handing a fixed set of private keys to the base printer on the way.
 * The pointer, extra-key and array forms all go through that set. VariantToStdMap passes no keys,
 * so its result is whatever the base conversion yields.
 */
#include "framework/utility/variant_printing.h"

#include "base/variant_text.h"

namespace framework {
namespace {

// Stands for a null pointer only; a Variant that itself holds null goes to the base printer.
constexpr char kNullPointerText[] = "null";

// The set is built on the first call, which the language makes safe between threads, and is only
// read afterwards, so it needs no lock. It compares whole strings, case included, which is why
// spellings such as nickname and nick_name are separate entries.
const std::set<std::string>& PrivacyKeys() {
  // Never destroyed, because other threads and static destructors may log until the very end.
  static const auto* const keys = new std::set<std::string>{"avatar_name",
                                                            "nickname",
                                                            "nick_name",
                                                            "inviter_nickname",
                                                            "creator_nickname",
                                                            "owner_nickname",
                                                            "custom_nickname",
                                                            "nickname_pinyin",
                                                            "invite_nick_name",
                                                            "lorvan_nickname",
                                                            "lorvan_nick_name",
                                                            "anonymous_nickname",
                                                            "personal_room_nickname",
                                                            "creator_nick_name",
                                                            "password",
                                                            "phone",
                                                            "telephone",
                                                            "phone_number",
                                                            "tel_number",
                                                            "email",
                                                            "meeting_name",
                                                            "meeting_room_name",
                                                            "meeting_title",
                                                            "meeting_password",
                                                            "meeting_creator_name",
                                                            "account_name",
                                                            "rooms_password"};
  return *keys;
}

}  // namespace

std::string VariantToString(const Variant* value) {
  return value ? base::variant::VariantToStringWithout(*value, PrivacyKeys()) : kNullPointerText;
}

std::string VariantToStringWithout(const Variant* value, const std::set<std::string>& keys,
                                   bool styled) {
  // The base printer takes a reference, so a null pointer has to be answered before it is
  // dereferenced.
  if (!value) return kNullPointerText;
  // Works on a copy, since the shared set serves every other call. The caller's keys can add to
  // the private ones but never take one away: passing phone and token adds just token, as phone is
  // there already.
  std::set<std::string> masked_keys = PrivacyKeys();
  masked_keys.insert(keys.begin(), keys.end());
  return base::variant::VariantToStringWithout(*value, masked_keys, styled);
}

std::string VariantArrayToString(const VariantArray& array) {
  std::string text = "array.len:" + std::to_string(array.size()) + " => [\n";
  for (size_t i = 0; i < array.size(); ++i) {
    // No separator follows an entry, so two entries with the texts a and b give " 0: a 1: b]"
    // after the heading line. An empty array gives the heading with length 0 and then the closing
    // bracket.
    text += " " + std::to_string(i) + ": " + VariantToString(array[i]);
  }
  return text + "]\n";
}

std::map<std::string, std::string> VariantToStdMap(const Variant& value) {
  return base::variant::VariantToStdMap(value);
}

}  // namespace framework
