#pragma once

#include <utility>

#include "framework/zxui/ui/builder/zx_aspect_radio_builder.h"
#include "framework/zxui/ui/builder/zx_background_builder.h"
#include "framework/zxui/ui/builder/zx_border_builder.h"
#include "framework/zxui/ui/builder/zx_bring_into_view_request_builder.h"
#include "framework/zxui/ui/builder/zx_bring_into_view_responder_builder.h"
#include "framework/zxui/ui/builder/zx_clip_builder.h"
#include "framework/zxui/ui/builder/zx_clip_to_bounds_builder.h"
#include "framework/zxui/ui/builder/zx_content_in_view_builder.h"
#include "framework/zxui/ui/builder/zx_cursor_shape_builder.h"
#include "framework/zxui/ui/builder/zx_draw_builder.h"
#include "framework/zxui/ui/builder/zx_fill_builder.h"
#include "framework/zxui/ui/builder/zx_focus_builder.h"
#include "framework/zxui/ui/builder/zx_focus_event_builder.h"
#include "framework/zxui/ui/builder/zx_focus_properties_builder.h"
#include "framework/zxui/ui/builder/zx_focus_requester_builder.h"
#include "framework/zxui/ui/builder/zx_focus_restore_builder.h"
#include "framework/zxui/ui/builder/zx_indication_builder.h"
#include "framework/zxui/ui/builder/zx_indicator_line_builder.h"
#include "framework/zxui/ui/builder/zx_key_input_event_builder.h"
#include "framework/zxui/ui/builder/zx_layer_builder.h"
#include "framework/zxui/ui/builder/zx_nested_scroll_builder.h"
#include "framework/zxui/ui/builder/zx_on_placed_absolutely_builder.h"
#include "framework/zxui/ui/builder/zx_on_placed_builder.h"
#include "framework/zxui/ui/builder/zx_on_size_changed_builder.h"
#include "framework/zxui/ui/builder/zx_over_scroll_builder.h"
#include "framework/zxui/ui/builder/zx_padding_builder.h"
#include "framework/zxui/ui/builder/zx_pointer_input_builder.h"
#include "framework/zxui/ui/builder/zx_popover_builder.h"
#include "framework/zxui/ui/builder/zx_scroll_builder.h"
#include "framework/zxui/ui/builder/zx_scrollable_builder.h"
#include "framework/zxui/ui/builder/zx_scrollbar_builder.h"
#include "framework/zxui/ui/builder/zx_semantics_builder.h"
#include "framework/zxui/ui/builder/zx_shadow_builder.h"
#include "framework/zxui/ui/builder/zx_size_builder.h"
#include "framework/zxui/ui/builder/zx_size_negotiation_builder.h"
#include "framework/zxui/ui/builder/zx_transform_builder.h"
#include "framework/zxui/ui/builder/zx_window_insets_builder.h"

namespace zxui {

// The builder methods that the modifier of every view has. See KELMAR_MODIFIER_HOST for how to
// derive a host from it.
template <typename Host>
class ModifierT : public SizeModifierT<Host>,
                  public SizeNegotiationModifierT<Host>,
                  public PaddingModifierT<Host>,
                  public FillModifierT<Host>,
                  public LayerModifierT<Host>,
                  public ClipToBoundsModifierT<Host>,
                  public ClipModifierT<Host>,
                  public BackgroundModifierT<Host>,
                  public BorderModifierT<Host>,
                  public TransformModifierT<Host>,
                  public ShadowModifierT<Host>,
                  public ScrollModifierT<Host>,
                  public ScrollableModifierT<Host>,
                  public ScrollbarModifierT<Host>,
                  public PopoverModifierT<Host>,
                  public SemanticsModifierT<Host>,
                  public AspectRadioModifierT<Host>,
                  public OnPlacedModifierT<Host>,
                  public OnPlacedAbsolutelyModifierT<Host>,
                  public FocusModifierT<Host>,
                  public FocusEventModifierT<Host>,
                  public FocusPropertiesModifierT<Host>,
                  public FocusRequesterModifierT<Host>,
                  public KeyInputEventModifierT<Host>,
                  public IndicatorLineModifierT<Host>,
                  public DrawModifierT<Host>,
                  public IndicationModifierT<Host>,
                  public OnSizeChangedModifierT<Host>,
                  public BringIntoViewRequestModifierT<Host>,
                  public BringIntoViewResponderModifierT<Host>,
                  public ContentInViewModifierT<Host>,
                  public FocusRestoreModifierT<Host>,
                  public WindowInsetsModifierT<Host>,
                  public NestedScrollModifierT<Host>,
                  public PointerInputModifierT<Host>,
                  public CursorShapeModifierT<Host>,
                  public OverScrollModifierT<Host> {
 public:
  // Not defaulted: a defaulted one would have every client file that sees a host work out its
  // properties through all of the host's builder kinds.
  ModifierT() {}
  // The chain lies in a virtual base, which is the host's to move.
  ModifierT(ModifierT&&) noexcept : ModifierT() {}
  ModifierT& operator=(ModifierT&& other) noexcept {
    ModifierBase::operator=(std::move(other));
    return *this;
  }
};

// Says how a view is sized, placed and drawn, and what input it takes. Each call wraps the ones
// after it, so their order matters:
//
//   Modifier().Padding(8).Background(Color::Red()).Size(100, 40)  // The padding stays unpainted.
//
// A call moves the chain into its result and leaves the builder spent. To go on with a named one,
// write `modifier = std::move(modifier).Padding(8)`. Any argument may be a plain or a bound value.
class Modifier : public ModifierT<Modifier> {
 public:
  KELMAR_MODIFIER_HOST(Modifier);
};

}  // namespace zxui

// The constants that builder calls are most often written with (zx_value.h).
KELMAR_VALUE_CONSTANTS(extern, zxui::Dp);
KELMAR_VALUE_CONSTANTS_FROM(extern, zxui::Dp, int);
KELMAR_VALUE_CONSTANTS_FROM(extern, zxui::Dp, double);
KELMAR_VALUE_CONSTANTS(extern, zxui::Color);
KELMAR_VALUE_CONSTANTS(extern, zxui::Shape);
KELMAR_VALUE_CONSTANTS(extern, zxui::Alignment);
KELMAR_VALUE_CONSTANTS(extern, zxui::Alignment::Horizontal);
KELMAR_VALUE_CONSTANTS(extern, zxui::Alignment::Vertical);
