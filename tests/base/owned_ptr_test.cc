/*
 * Follows ownership through moves, assignment, release and reset by having each object write its
 * name to a log as it is destroyed. The log's order shows when each deletion happened, and a name
 * written twice would show a double deletion. Each log is declared before the pointers, so it
 * outlives what they delete.
 */
#include "base/owned_ptr.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

namespace base {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes its name in `gone` when it is destroyed, and what its holder held at that moment.
struct Noted {
  Noted() = default;
  Noted(std::string noted_name, std::vector<std::string>* noted_gone,
        const OwnedPtr<Noted>* noted_holder = nullptr)
      : name(std::move(noted_name)), gone(noted_gone), holder(noted_holder) {}
  // Virtual because a Derived is deleted through a pointer to Noted.
  virtual ~Noted() {
    // Array elements are default constructed and have no log until the test gives them one.
    if (!gone) return;
    std::string note = name;
    // Looks at the holder from inside the deletion, so reset has to store the new pointer before
    // it deletes the old object.
    if (holder) note += holder->get() ? " before " + (*holder)->name : " before none";
    gone->push_back(note);
  }
  std::string name;
  std::vector<std::string>* gone = nullptr;
  const OwnedPtr<Noted>* holder = nullptr;
};

struct Derived final : Noted {
  using Noted::Noted;
};

TEST(OwnedPtrTest, DeletesEachObjectOnceAndOnlyOnceItIsNoLongerHeld) {
  std::vector<std::string> gone;
  {
    OwnedPtr<Noted> first(std::make_unique<Derived>("a", &gone));
    OwnedPtr<Noted> second = std::move(first);
    EXPECT_FALSE(first);
    EXPECT_TRUE(first == nullptr);
    EXPECT_EQ(second->name, "a");

    second = std::make_unique<Noted>("b", &gone);
    EXPECT_THAT(gone, ElementsAre("a"));

    OwnedPtr<Noted> third(new Noted("c", &gone));
    second = std::move(third);
    EXPECT_THAT(gone, ElementsAre("a", "b"));

    Noted* released = second.release();
    // After release the pointer holds nothing, so this assignment deletes nothing; "c" is logged
    // once, by the explicit delete.
    second = nullptr;
    EXPECT_THAT(gone, ElementsAre("a", "b"));
    delete released;
  }
  EXPECT_THAT(gone, ElementsAre("a", "b", "c"));
}

TEST(OwnedPtrTest, AnObjectReplacedByResetSeesItsSuccessorInPlace) {
  std::vector<std::string> gone;
  OwnedPtr<Noted> holder;
  holder.reset(new Noted("old", &gone, &holder));
  // This object gets no holder, so it logs its bare name.
  holder.reset(new Noted("new", &gone));
  EXPECT_THAT(gone, ElementsAre("old before new"));
  holder.reset(new Noted("last", &gone, &holder));
  // The holder is already null when "last" is destroyed, hence "before none".
  holder.reset();
  EXPECT_THAT(gone, ElementsAre("old before new", "new", "last before none"));
}

TEST(OwnedPtrTest, AnOwnedArrayDestroysEveryElement) {
  std::vector<std::string> gone;
  {
    OwnedPtr<Noted[]> moved;
    {
      OwnedPtr<Noted[]> array(std::make_unique<Noted[]>(3));
      for (int index = 0; index < 3; ++index) {
        array[index].name = std::to_string(index);
        array[index].gone = &gone;
      }
      moved = std::move(array);
      EXPECT_FALSE(array);
    }
    EXPECT_THAT(gone, IsEmpty());
  }
  // delete[] destroys elements in the reverse of their construction, so the last index comes
  // first.
  EXPECT_THAT(gone, ElementsAre("2", "1", "0"));
}

}  // namespace
}  // namespace base
