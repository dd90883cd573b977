/*
 * Checks how drawing is recorded and handed to the platform, from one Canvas up to a tree of
 * render nodes. A Canvas turns calls into display list operations, a DrawChain nests its nodes
 * around the children, and a RenderNode holds a stack of layers that RefreshLayer records again
 * when they are dirty. The two node fixtures are themselves the RenderOwner, so what the tree
 * tells the platform lands in their vectors. A node has to be placed before a refresh can record
 * it. The later tests cover leaves that share their parent's layer and recordings that wait out of
 * sight.
 */
#include <gmock/gmock.h>

#include "framework/zxui/foundation/graphics/render/zx_display_list.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer_operation.h"
#include "framework/zxui/foundation/graphics/render/zx_render_node.h"
#include "framework/zxui/foundation/graphics/render/zx_render_owner.h"
#include "support/log_capture.h"

namespace zxui {
namespace {

using kelmar::test::LogCapture;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Skeleton = RenderLayerSkeletonNode;

// Each operation by its name, with its save count or view id if it has one.
std::vector<std::string> Recorded(const Canvas& canvas) {
  std::vector<std::string> lines;
  for (const DisplayListOp& op : canvas.display_list()) {
    const Variant form = op.ToVariant();
    lines.push_back(form.GetString("op_type"));
    // An operation with neither key stays a bare name, such as DrawChildren.
    for (const char* key : {"save_count", "view"}) {
      const Variant& number = form.Get("op_params").Get(key);
      if (!number.IsNull()) lines.back() += " " + std::to_string(number.AsInteger());
    }
  }
  return lines;
}

TEST(CanvasTest, SavesAreNumberedUntilTheNextReset) {
  const LogCapture log;
  Canvas canvas;
  const int first = canvas.Save();
  canvas.Save();
  // 5 names no open save, and one error is logged. The recording closes save 2 before save 1, and
  // the save after that takes number 3, because a number is not used again until Reset.
  canvas.RestoreToCount(5);
  canvas.RestoreToCount(first);
  canvas.Save();
  canvas.Restore();
  EXPECT_THAT(Recorded(canvas), ElementsAre("Save 1", "Save 2", "RestoreToCount 2",
                                            "RestoreToCount 1", "Save 3", "RestoreToCount 3"));
  EXPECT_EQ(log.Errors().size(), 1u);

  canvas.Reset();
  canvas.Save();
  EXPECT_THAT(Recorded(canvas), ElementsAre("Save 1"));
}

TEST(CanvasTest, ArgumentsLandInTheirFields) {
  Canvas canvas;
  canvas.DrawOval(Paint(), 10, 20, 3, 4);
  canvas.Rotate(90, 1, 2);
  canvas.Scale(3, 4, 1, 2);
  canvas.ClipOut(Shape::Rectangle(), {1, 2, 3, 4});
  const DisplayList& ops = canvas.display_list();
  const auto params = [&](size_t index) { return ops.at(index).ToVariant().Get("op_params"); };
  // The centre 10, 20 with radii 3 and 4 becomes the edges 10 - 3, 20 - 4, 10 + 3 and 20 + 4. The
  // numbers within a call all differ, so swapped arguments would show.
  EXPECT_EQ(ops[0].As<DisplayListOp::DrawOval>()->rect, Rect(7, 16, 13, 24));
  EXPECT_EQ(params(1), Variant(VariantMap{{"degrees", 90.0}, {"px", 1.0}, {"py", 2.0}}));
  EXPECT_EQ(params(2), Variant(VariantMap{{"sx", 3.0}, {"sy", 4.0}, {"px", 1.0}, {"py", 2.0}}));
  EXPECT_EQ(ops[3].As<DisplayListOp::Clip>()->clip_op, ClipOp::kDifference);
}

// Draws the views `id` and `-id` on either side of the rest of the chain.
struct Bracket : DrawChain::DrawNode {
  explicit Bracket(int64_t view) : id(view) {}
  void Draw(Canvas& canvas, const DrawBounds& bounds, const Next& next) override {
    canvas.DrawView(id, bounds.rect);
    // `next` runs the nodes further in and the children; without the call they are left out, while
    // the closing view is drawn all the same.
    if (draws_rest) next(bounds);
    canvas.DrawView(-id, bounds.rect);
  }

  int64_t id;
  bool draws_rest = true;
};

TEST(DrawChainTest, EachNodeWrapsTheRestAndTheChildrenComeInnermost) {
  const auto coordinates = LayoutCoordinates::Create();
  DrawChain chain;
  const auto draw = [&] {
    Canvas canvas;
    chain.Draw(canvas, *coordinates);
    return Recorded(canvas);
  };
  EXPECT_THAT(draw(), IsEmpty());

  Bracket outer(1), inner(2);
  chain.Add(&outer);
  chain.Add(&inner);
  EXPECT_THAT(draw(), ElementsAre("DrawView 1", "DrawView 2", "DrawChildren", "DrawView -2",
                                  "DrawView -1"));
  outer.draws_rest = false;
  EXPECT_THAT(draw(), ElementsAre("DrawView 1", "DrawView -1"));
}

// Counts the measures that it hears, unless it says that it hears none.
struct MeasureListener : LayoutCoordinates::LayoutListener {
  explicit MeasureListener(bool hears) : hears(hears) {}
  void OnMeasured(ZXPSize /*size*/) override { ++measures; }
  bool HearsMeasures() const override { return hears; }

  bool hears;
  int measures = 0;
};

TEST(LayoutCoordinatesTest, AMeasureReachesTheListenersThatHearMeasuresWhoeverIsRemoved) {
  const auto coordinates = LayoutCoordinates::Create();
  MeasureListener hearing(true), mute(false);
  coordinates->AddLayoutListener(&mute);
  coordinates->AddLayoutListener(&hearing);
  // Added twice, it hears a measure twice, and a removal takes away one of the two: the count goes
  // to 2, then to 3.
  coordinates->AddLayoutListener(&hearing);
  coordinates->RemoveLayoutListener(&mute);
  // The second removal finds nothing to remove and must not disturb the count of those that still
  // hear measures.
  coordinates->RemoveLayoutListener(&mute);
  coordinates->DispatchMeasured({10, 10});
  EXPECT_EQ(hearing.measures, 2);

  coordinates->RemoveLayoutListener(&hearing);
  coordinates->DispatchMeasured({10, 10});
  EXPECT_EQ(hearing.measures, 3);

  // A listener that leaves while it hears a measure is not counted twice when it goes.
  struct Leaving : MeasureListener {
    explicit Leaving(LayoutCoordinates& from) : MeasureListener(true), from(from) {}
    void OnMeasured(ZXPSize size) override {
      MeasureListener::OnMeasured(size);
      from.RemoveLayoutListener(this);
    }
    LayoutCoordinates& from;
  } leaving(*coordinates);
  coordinates->AddLayoutListener(&leaving);
  coordinates->DispatchMeasured({10, 10});
  coordinates->DispatchMeasured({10, 10});
  EXPECT_EQ(leaving.measures, 1);
  // Both of the last two measures reached it, the second one after the listener beside it had
  // gone.
  EXPECT_EQ(hearing.measures, 5);
}

TEST(RenderLayerTest, OnlyItsFirstOwnerCanMoveItAndOnlyRealChangesAreReported) {
  RenderLayer layer;
  RenderLayerOwnerToken* token = layer.OwnsLayer();
  // Only the first call of OwnsLayer yields a token that opens the coordinates; with what a later
  // call returns, the answer is null.
  EXPECT_EQ(layer.coordinates(layer.OwnsLayer()), nullptr);

  int reports = 0;
  layer.OnLayerPropertiesDirty([&] { ++reports; });
  layer.coordinates(token)->SetBounds({0, 0, 1000, 10});
  layer.coordinates(token)->SetBounds({0, 0, 1000 + 1e-7, 10});
  layer.UpdateLayerProperties({.alpha = 0.5}, LayerProperty::kScale);
  // The first SetBounds is the one that counts. A shift of 1e-7 is too small to be a change, and
  // an update names its properties by mask, so alpha given under kScale is ignored.
  EXPECT_EQ(reports, 1);
  layer.UpdateLayerProperties({.alpha = 0.5}, LayerProperty::kAlpha);
  EXPECT_EQ(reports, 2);
}

// A node without a view.
struct Node : RenderNode {
  Node() : RenderNode(nullptr) {}

  int64_t id() const { return GetRootLayer()->id(); }
  // May run once for a node, because a later OwnsLayer gives no access to the coordinates.
  void Place() {
    RenderLayer& layer = *GetRootLayer();
    const auto layout = LayoutCoordinates::Create();
    layer.coordinates(layer.OwnsLayer())->Attach(layout);
    layout->DispatchPlaced();
  }
};

// root_ holds branch_ and sibling_; branch_ has two layers and holds leaf_. All are sent and clean.
class RenderNodeTest : public testing::Test, protected RenderOwner {
 protected:
  RenderNodeTest() {
    // The order counts: the nodes are placed before the refresh, which could not record them
    // otherwise, and the refresh comes last so that the tests start with clean layers and an empty
    // redrawn_. An index of -1 appends.
    root_.Mount(this);
    root_.InsertChildNode(&branch_, -1);
    root_.InsertChildNode(&sibling_, -1);
    branch_.InsertChildNode(&leaf_, -1);
    for (Node* node : {&root_, &branch_, &sibling_, &leaf_}) node->Place();
    // Pushes a second layer on branch_, so GetRootLayer and GetCurrentLayer differ there, and
    // leaf_ hangs below the second one.
    branch_.ConstructNewRenderLayer();
    root_.ConstructLayerTree();
    Refresh();
  }

  // The layers that were recorded again.
  std::vector<int64_t> Refresh() {
    // RefreshLayer returns false when a node still waits to be placed.
    EXPECT_TRUE(root_.RefreshLayer());
    return std::exchange(redrawn_, {});
  }

  Skeleton Reinsert(bool discard) {
    // `discard` has the platform drop the subtree's layers rather than keep them for the insert
    // that follows, and inserted_ then shows how much was sent again.
    root_.RemoveChildNode(&branch_, discard);
    root_.InsertChildNode(&branch_, 0);
    return inserted_;
  }

  void InsertRenderLayer(int64_t, Skeleton&& subtree, int) override {
    inserted_ = std::move(subtree);
  }
  void RemoveRenderLayer(int64_t, int64_t, bool, RenderNode*) override {}
  void MoveRenderLayer(int64_t, int64_t id, int, int) override { moved_.push_back(id); }
  void SetRenderLayerHidden(int64_t, bool) override {}
  void DestroyRenderLayer(int64_t id) override { destroyed_.push_back(id); }
  void MarkRenderLayerDirty(int64_t id, const std::shared_ptr<RenderLayer>&) override {
    redrawn_.push_back(id);
  }
  void UpdateRenderLayerProperties(int64_t id, const std::shared_ptr<RenderLayer>&) override {
    restyled_.push_back(id);
  }
  bool IsDestroying() const override { return false; }

  Node root_, branch_, sibling_, leaf_;
  Skeleton inserted_;
  std::vector<int64_t> redrawn_, moved_, destroyed_, restyled_;
};

TEST_F(RenderNodeTest, ARefreshRecordsJustTheDirtyLayerAndClearsTheWayToIt) {
  // The second round shows that a mark climbs to the root again after a refresh has cleared the
  // layers on its way.
  for (int round = 0; round < 2; ++round) {
    leaf_.GetRootLayer()->MarkAsDirty();
    EXPECT_TRUE(root_.GetRootLayer()->AreDescendantsDirty());
    EXPECT_THAT(Refresh(), ElementsAre(leaf_.id()));
    for (const auto& layer :
         {root_.GetRootLayer(), branch_.GetRootLayer(), branch_.GetCurrentLayer()}) {
      EXPECT_FALSE(layer->AreDescendantsDirty());
    }
  }
  EXPECT_THAT(Refresh(), IsEmpty());
}

TEST_F(RenderNodeTest, WhatChangedWhileHiddenIsRecordedWhenShown) {
  branch_.MarkHidden(true);
  leaf_.GetRootLayer()->MarkAsDirty();
  branch_.GetCurrentLayer()->MarkAsDirty();
  // Dirty layers below a hidden node are skipped without making the refresh fail, and they stay
  // dirty for when the node is shown.
  EXPECT_THAT(Refresh(), IsEmpty());
  branch_.MarkHidden(false);
  EXPECT_THAT(Refresh(), UnorderedElementsAre(branch_.GetCurrentLayer()->id(), leaf_.id()));
}

TEST_F(RenderNodeTest, AnUnplacedNodeWaitsWithoutHoldingUpOthers) {
  Node late;
  sibling_.InsertChildNode(&late, 0);
  leaf_.GetRootLayer()->MarkAsDirty();
  // False because `late` has no place yet; leaf_ is recorded nonetheless.
  EXPECT_FALSE(root_.RefreshLayer());
  EXPECT_THAT(std::exchange(redrawn_, {}), ElementsAre(leaf_.id()));
  late.Place();
  EXPECT_THAT(Refresh(), ElementsAre(late.id()));
}

TEST_F(RenderNodeTest, AKeptSubtreeIsOnlyNamedAndADiscardedOneIsSentWhole) {
  const Skeleton kept = Reinsert(false);
  // The platform still has these layers, so the id and this flag are enough. After a discard the
  // skeleton spells out the stack: the base layer of branch_, its second layer below that, and
  // then leaf_.
  EXPECT_EQ(kept.flags, Skeleton::kAlreadyConstructed);
  EXPECT_THAT(kept.children, IsEmpty());

  const Skeleton whole = Reinsert(true);
  EXPECT_EQ(whole.flags, 0u);
  EXPECT_EQ(whole.children.at(0).layer_id, branch_.GetCurrentLayer()->id());
  EXPECT_EQ(whole.children.at(0).children.at(0).layer_id, leaf_.id());
}

TEST_F(RenderNodeTest, OnlyTheBaseLayerOfAHiddenNodeIsSentHidden) {
  branch_.MarkHidden(true);
  branch_.SetVirtual(true);
  const Skeleton sent = Reinsert(true);
  EXPECT_EQ(sent.flags, Skeleton::kHidden | Skeleton::kVirtual);
  EXPECT_EQ(sent.children.at(0).flags, Skeleton::kVirtual);
}

TEST_F(RenderNodeTest, DestroyReleasesOnlyLayersThatThePlatformKept) {
  root_.RemoveChildNode(&branch_, false);
  root_.RemoveChildNode(&sibling_, true);
  for (Node* node : {&branch_, &leaf_, &sibling_}) node->Destroy();
  // sibling_ was already dropped with its removal. leaf_ and the second layer of branch_ were kept
  // as part of branch_, so just the base layer is named.
  EXPECT_THAT(destroyed_, ElementsAre(branch_.id()));
}

TEST_F(RenderNodeTest, InvalidMovesAreRefused) {
  const LogCapture log;
  // Refused in turn: a move to the same place, a wrong starting index, as branch_ is at 0, and a
  // target past the last index, which is 1.
  root_.MoveChildNode(&branch_, 0, 0);
  root_.MoveChildNode(&branch_, 1, 0);
  root_.MoveChildNode(&branch_, 0, 2);
  root_.MoveChildNode(&branch_, 0, 1);
  EXPECT_EQ(log.Count("invalid child node index"), 3);
  EXPECT_THAT(moved_, ElementsAre(branch_.id()));
}

TEST_F(RenderNodeTest, ALayerMayOutliveItsNode) {
  auto node = std::make_unique<Node>();
  sibling_.InsertChildNode(node.get(), 0);
  const std::shared_ptr<RenderLayer> layer = node->GetRootLayer();
  node.reset();
  restyled_.clear();
  layer->UpdateLayerProperties({.alpha = 0.5}, LayerProperty::kAlpha);
  EXPECT_EQ(layer->parent(), nullptr);
  EXPECT_THAT(restyled_, IsEmpty());
  // The node was never placed, yet the refresh succeeds: once destroyed, it no longer holds up the
  // tree.
  EXPECT_THAT(Refresh(), IsEmpty());
}

TEST_F(RenderNodeTest, EveryLayerOfTheStackReportsItsOwnChangesToTheOwner) {
  restyled_.clear();
  for (const auto& layer : {branch_.GetRootLayer(), branch_.GetCurrentLayer()}) {
    layer->UpdateLayerProperties({.alpha = 0.5}, LayerProperty::kAlpha);
    // The same value again is no change and must not be reported.
    layer->UpdateLayerProperties({.alpha = 0.5}, LayerProperty::kAlpha);
  }
  EXPECT_THAT(restyled_, ElementsAre(branch_.id(), branch_.GetCurrentLayer()->id()));

  // A callback of the layer's own takes the node's place, and an empty one leaves nobody to tell.
  RenderLayer& layer = *branch_.GetRootLayer();
  int reports = 0;
  layer.OnLayerPropertiesDirty([&] { ++reports; });
  layer.UpdateLayerProperties({.alpha = 0.25}, LayerProperty::kAlpha);
  layer.OnLayerPropertiesDirty(nullptr);
  // Alpha really changes here, from 0.25 to 1, so the silence comes from the empty callback.
  layer.UpdateLayerProperties({.alpha = 1}, LayerProperty::kAlpha);
  EXPECT_EQ(reports, 1);
  EXPECT_THAT(restyled_, ElementsAre(branch_.id(), branch_.GetCurrentLayer()->id()));
}

// Leaves that draw by their bounds alone, under one parent whose layers the platform has.
class SharedLayerTest : public testing::Test, protected RenderOwner {
 protected:
  SharedLayerTest() {
    parent_.Mount(this);
    parent_.Place();
    parent_.ConstructLayerTree();
    // own_ is not allowed to share, so it has a layer of its own in the tests below.
    for (Node* leaf : {&a_, &b_, &c_}) leaf->AllowRecordingIntoParent(true);
  }

  // What the platform heard, as "insert <name> <index>" or "move <name> <from> <to>".
  std::vector<std::string> TakeHeard() { return std::exchange(heard_, {}); }

  std::string NameOf(int64_t id) const {
    for (const auto& [name, node] : {std::pair{"a", &a_}, {"b", &b_}, {"c", &c_}, {"own", &own_}}) {
      if (node->id() == id) return name;
    }
    return "?";
  }

  void InsertRenderLayer(int64_t, Skeleton&& subtree, int index) override {
    heard_.push_back("insert " + NameOf(subtree.layer_id) + " " + std::to_string(index));
  }
  void RemoveRenderLayer(int64_t, int64_t id, bool, RenderNode*) override {
    heard_.push_back("remove " + NameOf(id));
  }
  void MoveRenderLayer(int64_t, int64_t id, int from, int to) override {
    heard_.push_back("move " + NameOf(id) + " " + std::to_string(from) + " " + std::to_string(to));
  }
  void SetRenderLayerHidden(int64_t, bool) override {}
  void DestroyRenderLayer(int64_t) override {}
  void MarkRenderLayerDirty(int64_t id, const std::shared_ptr<RenderLayer>&) override {
    redrawn_.push_back(id);
  }
  void UpdateRenderLayerProperties(int64_t, const std::shared_ptr<RenderLayer>&) override {}
  bool IsDestroying() const override { return false; }

  Node parent_, a_, b_, c_, own_;
  std::vector<std::string> heard_;
  std::vector<int64_t> redrawn_;
};

TEST_F(SharedLayerTest, LeavesShareTheLayerOnlyWhileNoSiblingWithALayerComesBeforeThem) {
  parent_.InsertChildNode(&a_, -1);
  parent_.InsertChildNode(&b_, -1);
  EXPECT_TRUE(a_.RecordsIntoParent() && b_.RecordsIntoParent());
  EXPECT_THAT(TakeHeard(), IsEmpty());

  // The platform paints its layers after all that the parent records, so what follows one needs
  // a layer of its own, and the platform's indices count only those.
  parent_.InsertChildNode(&own_, 1);
  EXPECT_FALSE(b_.RecordsIntoParent());
  // The children are a, own, b, but the platform counts layers alone. b gets its layer first and
  // goes in at 0, then own goes in at 0 and pushes b to 1.
  EXPECT_THAT(TakeHeard(), ElementsAre("insert b 0", "insert own 0"));
  parent_.InsertChildNode(&c_, -1);
  EXPECT_FALSE(c_.RecordsIntoParent());
  parent_.MoveChildNode(&c_, 3, 0);
  EXPECT_FALSE(a_.RecordsIntoParent());
  // The platform holds own, b, c when c moves to the front. a now follows a sibling with a layer,
  // so it is inserted at 0 first, giving a, own, b, c, and c then goes from 3 to 0.
  EXPECT_THAT(TakeHeard(), ElementsAre("insert c -1", "insert a 0", "move c 3 0"));

  parent_.RemoveChildNode(&a_, true);
  // In front again, a shares, and the platform hears nothing, neither of this insert nor of the
  // removal after it.
  parent_.InsertChildNode(&a_, 0);
  EXPECT_TRUE(a_.RecordsIntoParent());
  parent_.RemoveChildNode(&a_, true);
  EXPECT_THAT(TakeHeard(), ElementsAre("remove a"));
}

TEST_F(SharedLayerTest, ALeafDrawsInItsParentsLayerAndAChangeRecordsThat) {
  Bracket drawing(7);
  a_.GetRootLayer()->draw_chain().Add(&drawing);
  parent_.InsertChildNode(&a_, -1);
  parent_.InsertChildNode(&own_, -1);
  a_.Place();
  own_.Place();
  EXPECT_TRUE(parent_.RefreshLayer());
  EXPECT_THAT(Recorded(parent_.GetRootLayer()->canvas()),
              ElementsAre("DrawView 7", "DrawView -7", "DrawChildren"));

  redrawn_.clear();
  a_.GetRootLayer()->MarkAsDirty();
  EXPECT_TRUE(parent_.RefreshLayer());
  EXPECT_THAT(redrawn_, ElementsAre(parent_.id()));

  a_.MarkHidden(true);
  EXPECT_TRUE(parent_.RefreshLayer());
  EXPECT_THAT(Recorded(parent_.GetRootLayer()->canvas()), ElementsAre("DrawChildren"));

  // A layer pushed on the parent takes the leaf along.
  a_.MarkHidden(false);
  EXPECT_TRUE(parent_.RefreshLayer());
  parent_.ConstructNewRenderLayer();
  // The old layer must be recorded without the leaf and the new one with it, hence both are dirty.
  EXPECT_TRUE(parent_.GetRootLayer()->IsDirty());
  EXPECT_TRUE(parent_.GetCurrentLayer()->IsDirty());
}

// A clean layer that the platform lies out of sight lets its recording go, and records it again, as
// it was, when it is first read. One that is dirty or in sight keeps it, and so do one whose chain
// does not know where it draws, as a client's own drawing, which may read what is gone by the time
// it would be recorded, one that a leaf records into, and one with a layer below it.
TEST_F(SharedLayerTest, ALayerOutOfSightLetsItsRecordingWaitOnlyWhileCleanAndDrawnWhereKnown) {
  struct Known : Bracket {
    using Bracket::Bracket;
    // Bracket leaves this question to its base; answering true is what makes a chain known here.
    bool DrawsWithin(const Rect& /*bounds*/) const override { return true; }
  };
  Known known(7);
  Bracket unknown(8);
  own_.GetRootLayer()->draw_chain().Add(&known);
  a_.GetRootLayer()->draw_chain().Add(&known);
  b_.GetRootLayer()->draw_chain().Add(&unknown);
  b_.AllowRecordingIntoParent(false);
  for (Node* node : {&a_, &b_, &own_}) {
    parent_.InsertChildNode(node, -1);
    node->Place();
  }
  EXPECT_TRUE(parent_.RefreshLayer());
  ASSERT_TRUE(a_.RecordsIntoParent());
  const auto ops = [](const RenderLayer& layer) {
    VariantArray forms;
    // Reading display_list() makes a waiting layer record, so calling `ops` changes the state that
    // is tested. Variants allow a comparison by value.
    for (const DisplayListOp& op : layer.display_list()) forms.push_back(op.ToVariant());
    return forms;
  };
  RenderLayer& layer = *own_.GetRootLayer();
  const VariantArray recorded = ops(layer);
  ASSERT_EQ(recorded.size(), 3u);

  EXPECT_FALSE(layer.LetRecordingWait());  // In sight.
  layer.NoteOutOfSight(true);
  layer.MarkAsDirty();
  EXPECT_FALSE(layer.LetRecordingWait());
  // A refresh out of sight leaves it waiting, until it is read.
  EXPECT_TRUE(parent_.RefreshLayer());
  ASSERT_EQ(ops(layer), recorded);
  ASSERT_FALSE(layer.AwaitsRecording());
  // The layer is now clean, out of sight and recorded, so it can let go. The second call returns
  // false because the recording has already gone.
  EXPECT_TRUE(layer.LetRecordingWait());
  EXPECT_TRUE(layer.AwaitsRecording());
  EXPECT_FALSE(layer.LetRecordingWait());
  EXPECT_EQ(ops(layer), recorded);
  EXPECT_FALSE(layer.AwaitsRecording());

  // Both are clean and are put out of sight, so what holds them is something else: for b_ the
  // chain that gives no bounds, for parent_ the leaf that records into it and the layers below.
  for (RenderLayer* keeps : {b_.GetRootLayer().get(), parent_.GetRootLayer().get()}) {
    keeps->NoteOutOfSight(true);
    EXPECT_FALSE(keeps->LetRecordingWait());
    EXPECT_FALSE(keeps->AwaitsRecording());
    EXPECT_FALSE(keeps->display_list().empty());
  }
}

// The inspector shows what a shared leaf draws as it shows a leaf with a layer of its own.
TEST_F(SharedLayerTest, TheInspectorShowsWhatASharedLeafDrawsAsIfItHadItsOwnLayer) {
  Bracket drawing(7);
  for (Node* leaf : {&a_, &b_}) leaf->GetRootLayer()->draw_chain().Add(&drawing);
  b_.AllowRecordingIntoParent(false);
  parent_.InsertChildNode(&a_, -1);
  parent_.InsertChildNode(&b_, -1);
  a_.Place();
  b_.Place();
  ASSERT_TRUE(a_.RecordsIntoParent());
  ASSERT_FALSE(b_.RecordsIntoParent());
  EXPECT_TRUE(parent_.RefreshLayer());

  const auto display_list = [](const Node& leaf) {
    Offset origin;
    return leaf.GetInspectorInfo(origin).Get("layers").At(0).Get("layer_info").Get("display_list");
  };
  // Guards the comparison below, which two empty lists would pass.
  EXPECT_GT(display_list(a_).Size(), 0u);
  EXPECT_EQ(display_list(a_), display_list(b_));
}

// What a view's chain answers about its reach: a node over the content, and the content itself,
// which lies where the test puts it.
struct ReachingNode : DrawChain::DrawNode {
  explicit ReachingNode(Reach reaching) : reach(reaching) {}
  void Draw(Canvas&, const DrawBounds& bounds, const Next& next) override { next(bounds); }
  // True for any bounds when it draws over the content, true for the content itself while `area`
  // fits, and false for any other reach.
  bool DrawsWithin(const Rect& bounds) const override {
    return reach == Reach::kOverContent || (reach == Reach::kContent && AreaLiesWithin(bounds));
  }
  Reach DrawReach() const override { return reach; }
  bool AreaLiesWithin(const Rect& bounds) const override { return bounds.Contains(area); }

  Reach reach;
  Rect area;
};

// Something of a size, placed at the origin of its parent.
struct Sized : LayoutCoordinatesOwner {
  explicit Sized(ZXPSize of) : size(of) {}
  Owner* GetOwner() const override { return nullptr; }
  ZXPSize GetSize() const override { return size; }
  // Does as Node::Place, but with this owner's coordinates, so the layer gets a size to compare
  // drawing with.
  void Place(RenderNode& node) const {
    RenderLayer& layer = *node.GetRootLayer();
    layer.coordinates(layer.OwnsLayer())->Attach(coordinates());
    coordinates()->DispatchPlaced();
  }

  ZXPSize size;
};

// A layer out of sight waits to be recorded while all that it and its shared leaves draw lies
// within it. A leaf's chain that follows its content is then asked where the content lies, until a
// value of its elements changes.
TEST_F(SharedLayerTest, ALayerOutOfSightWaitsWhileItsLeavesDrawWithinIt) {
  using enum DrawChain::DrawNode::Reach;
  ReachingNode over(kOverContent);
  ReachingNode content(kContent);
  a_.GetRootLayer()->draw_chain().Add(&over);
  a_.GetRootLayer()->draw_chain().Add(&content);
  Node row;
  row.Mount(this);
  row.InsertChildNode(&a_, -1);
  const Sized row_area({100, 20});
  const Sized box_area({30, 20});
  row_area.Place(row);
  box_area.Place(a_);
  row.ConstructLayerTree();
  ASSERT_TRUE(a_.RecordsIntoParent());
  RenderLayer& layer = *row.GetRootLayer();
  layer.NoteOutOfSight(true);
  const auto awaits_after_refresh = [&](Rect area) {
    content.area = area;
    // Without a mark the refresh would have nothing to decide for this layer.
    layer.MarkAsDirty();
    EXPECT_TRUE(row.RefreshLayer());
    return layer.AwaitsRecording();
  };

  EXPECT_TRUE(awaits_after_refresh(Rect(0, 0, 30, 20)));
  // The area reaches down to 40, past the layer's height of 20, so the layer is recorded at once.
  EXPECT_FALSE(awaits_after_refresh(Rect(0, 10, 30, 40)));
  // The area lies outside the leaf's own 30 by 20 box but ends at 100, the row's width. The bounds
  // of the layer decide, not those of the leaf.
  EXPECT_TRUE(awaits_after_refresh(Rect(70, 0, 100, 20)));
  over.reach = kAnywhere;
  // Tells the layer that the changed reach has to be asked for again.
  a_.GetRootLayer()->OnDrawValueChanged();
  EXPECT_FALSE(awaits_after_refresh(Rect(0, 0, 30, 20)));
}

// The platform reads a layer that it awaits as the layer is when it first needs it, so a refresh
// that leaves the layer waiting again hands nothing over, and one that records it does.
TEST_F(SharedLayerTest, ALayerThatThePlatformAwaitsIsHandedOverOnlyWhenItIsRecorded) {
  ReachingNode content(DrawChain::DrawNode::Reach::kContent);
  Node row;
  row.GetRootLayer()->draw_chain().Add(&content);
  row.Mount(this);
  const Sized row_area({100, 20});
  row_area.Place(row);
  row.ConstructLayerTree();
  RenderLayer& layer = *row.GetRootLayer();
  layer.NoteOutOfSight(true);
  const auto handed_over_after_refresh = [&](Rect area) {
    content.area = area;
    redrawn_.clear();
    layer.MarkAsDirty();
    EXPECT_TRUE(row.RefreshLayer());
    return redrawn_ == std::vector{layer.id()};
  };
  const Rect within(0, 0, 30, 20);
  const Rect beyond(0, 10, 30, 40);

  // The platform does not await the layer yet, so it is handed over although its recording waits.
  EXPECT_TRUE(handed_over_after_refresh(within));
  layer.NoteAwaitedByPlatform(true);
  EXPECT_FALSE(handed_over_after_refresh(within));
  EXPECT_TRUE(layer.AwaitsRecording());
  // 40 is beyond the height of 20, so the layer is recorded, and the platform has to take it.
  EXPECT_TRUE(handed_over_after_refresh(beyond));
  EXPECT_FALSE(layer.AwaitsRecording());
  layer.NoteAwaitedByPlatform(false);
  EXPECT_TRUE(handed_over_after_refresh(within));
}

TEST_F(SharedLayerTest, ALeafThatOutlivesItsParentIsRecordedWhereverItGoesNext) {
  {
    // `gone` dies at the end of this block while a_ still shares its layer. a_ has to forget that
    // and count as dirty, or nothing would record it in its next place.
    Node gone;
    gone.InsertChildNode(&a_, -1);
    ASSERT_TRUE(a_.RecordsIntoParent());
  }
  EXPECT_FALSE(a_.RecordsIntoParent());
  parent_.InsertChildNode(&own_, -1);
  parent_.InsertChildNode(&a_, -1);
  EXPECT_FALSE(a_.RecordsIntoParent());
  EXPECT_TRUE(a_.GetRootLayer()->IsDirty());
  EXPECT_THAT(TakeHeard(), ElementsAre("insert own -1", "insert a -1"));
}

TEST_F(SharedLayerTest, ThePlatformIsToldOnlyOfTheLayersThatAreNotShared) {
  Node parent, shared, layered;
  shared.AllowRecordingIntoParent(true);
  parent.InsertChildNode(&shared, -1);
  parent.InsertChildNode(&layered, -1);
  const Skeleton sent = parent.ConstructLayerTree();
  ASSERT_EQ(sent.children.size(), 1u);
  EXPECT_EQ(sent.children[0].layer_id, layered.id());
  EXPECT_FALSE(shared.IsLayerTreeConstructed());
}

TEST_F(SharedLayerTest, ALeafThatGetsAChildOrALayerOnTopTakesItsOwn) {
  parent_.InsertChildNode(&a_, -1);
  parent_.InsertChildNode(&b_, -1);
  // With a child, a cannot share any more, and b follows it and loses its share as well. c is a
  // leaf of a and records into a's layer, so the platform hears of two layers, a at 0 and b at 1.
  a_.InsertChildNode(&c_, -1);
  EXPECT_FALSE(a_.RecordsIntoParent());
  EXPECT_FALSE(b_.RecordsIntoParent());
  EXPECT_TRUE(c_.RecordsIntoParent());
  EXPECT_THAT(TakeHeard(), ElementsAre("insert a 0", "insert b 1"));

  Node layered;
  layered.AllowRecordingIntoParent(true);
  parent_.InsertChildNode(&layered, 0);
  ASSERT_TRUE(layered.RecordsIntoParent());
  // Pushing a second layer ends the sharing, though the node is still a first child without
  // children.
  layered.ConstructNewRenderLayer();
  EXPECT_FALSE(layered.RecordsIntoParent());
}
}  // namespace
}  // namespace zxui
