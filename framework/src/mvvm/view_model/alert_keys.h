#pragma once

// What the alert builder adds to the map of an alert, for the view model to queue it by.
namespace framework::alert_key {

inline constexpr char kEventId[] = "event_id";
inline constexpr char kPriority[] = "priority";

}  // namespace framework::alert_key
