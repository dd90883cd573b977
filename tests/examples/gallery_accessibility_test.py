#!/usr/bin/python3
"""Reads the gallery as a screen reader does, through AT-SPI, and works it through its actions.

Usage: gallery_accessibility_test.py <gallery>. It needs a display, a session bus of its own and
the accessibility bus that this bus starts (dbus-run-session does both), and xdotool for the keys.
Each test listens for events while it works, as every screen reader does: Qt then holds back each
key until the listeners have seen it.
"""

import os
import subprocess
import sys
import time
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

GALLERY = sys.argv[1] if len(sys.argv) > 1 else "gallery"
WAIT_S = 30
STEP_S = 0.1


def wait_for(condition, what):
    deadline = time.monotonic() + WAIT_S
    while time.monotonic() < deadline:
        # Events come through the main loop.
        while GLib.MainContext.default().iteration(False):
            pass
        result = condition()
        if result:
            return result
        time.sleep(STEP_S)
    raise AssertionError("still waiting for " + what)


def settled(read, quiet_s=1.0):
    """What `read` gives once it has not changed for `quiet_s`."""
    deadline = time.monotonic() + WAIT_S
    last, since = read(), time.monotonic()
    while time.monotonic() < deadline and time.monotonic() - since < quiet_s:
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(STEP_S)
        now = read()
        if now != last:
            last, since = now, time.monotonic()
    return last


def children(node):
    # A node can go while it is read (a page that slides away, a picker that
    # closes); a reader then skips it, and so does the walk.
    try:
        count = node.get_child_count()
    except GLib.Error:
        return
    for index in range(count):
        try:
            child = node.get_child_at_index(index)
        except GLib.Error:
            continue
        if child is not None:
            yield index, child


def walk(node, depth=0):
    """Every node below `node`, depth first, as a reader walks the tree."""
    for _, child in children(node):
        yield child
        if depth < 64:
            yield from walk(child, depth + 1)


def has_state(node, state):
    return node.get_state_set().contains(state)


def action_index(node, name):
    names = [Atspi.Action.get_action_name(node, index)
             for index in range(Atspi.Action.get_n_actions(node))]
    return names.index(name) if name in names else -1


def do_action(node, name):
    index = action_index(node, name)
    return index >= 0 and Atspi.Action.do_action(node, index)


def value_of(node):
    return Atspi.Value.get_current_value(node)


def press(key):
    """A key as the user presses it: through the display server, to the focused window."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)


class Listening:
    """Notes the events of one kind, from the moment it is made until it is closed."""

    def __init__(self, *kinds):
        self.kinds = kinds
        self.events = []
        self.listener = Atspi.EventListener.new(self.events.append)
        for kind in kinds:
            self.listener.register(kind)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        for kind in self.kinds:
            self.listener.deregister(kind)

    def focused_names(self):
        return [event.source.get_name() for event in self.events
                if event.type == "object:state-changed:focused" and event.detail1]


class GalleryPage(unittest.TestCase):
    """The gallery, started on one page, which is shown once its landmark node is there."""

    PAGE = None
    LANDMARK = None

    @classmethod
    def setUpClass(cls):
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # Something listens all along, as a screen reader does.
        cls.listening = Listening("object:")
        cls.gallery = subprocess.Popen([GALLERY, "--page", cls.PAGE], env=environment,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        cls.application = wait_for(cls.find_application, "the gallery on the accessibility bus")
        wait_for(lambda: cls.find(*cls.LANDMARK), "the page " + cls.PAGE)

    @classmethod
    def tearDownClass(cls):
        cls.gallery.terminate()
        cls.gallery.wait()
        cls.listening.__exit__()

    @classmethod
    def find_application(cls):
        desktop = Atspi.get_desktop(0)
        for _, application in children(desktop):
            if application.get_process_id() == cls.gallery.pid:
                return application
        return None

    @classmethod
    def find(cls, role, name):
        for node in walk(cls.application):
            try:
                if node.get_role() == role and node.get_name() == name:
                    return node
            except GLib.Error:
                continue  # gone since its parent listed it
        return None

    def named(self, role, name):
        node = self.find(role, name)
        self.assertIsNotNone(node, "no %s named %r" % (role.value_nick, name))
        return node

    def focus(self, node):
        self.assertTrue(do_action(node, "SetFocus"))
        wait_for(lambda: has_state(node, Atspi.StateType.FOCUSED), "the focus on " + node.get_name())

    def heard_over_tab_and_back(self, first, second):
        """The names of the nodes said to take the focus as Tab goes from `first` to `second`
        and Shift+Tab comes back."""
        self.focus(first)
        with Listening("object:state-changed:focused") as listening:
            for key, node in [("Tab", second), ("shift+Tab", first)]:
                name = node.get_name()
                press(key)
                wait_for(lambda: has_state(node, Atspi.StateType.FOCUSED), key + " to " + name)
                wait_for(lambda: name in listening.focused_names(), "a focus event for " + name)
        return listening.focused_names()


class ControlsPage(GalleryPage):
    PAGE = "controls"
    LANDMARK = (Atspi.Role.PUSH_BUTTON, "More")

    def test_the_page_shows_its_controls_by_name_and_role(self):
        for name in ["Buttons and progress", "Pager", "Drop a file here"]:
            self.named(Atspi.Role.LABEL, name)
        for role, name in [(Atspi.Role.PUSH_BUTTON, "More"), (Atspi.Role.PUSH_BUTTON, "Less"),
                           (Atspi.Role.PUSH_BUTTON, "First"), (Atspi.Role.PUSH_BUTTON, "Last"),
                           (Atspi.Role.RADIO_BUTTON, "Controls"),
                           (Atspi.Role.RADIO_BUTTON, "Dark")]:
            with self.subTest(name=name):
                self.assertTrue(has_state(self.named(role, name), Atspi.StateType.FOCUSABLE))
        for name in ["Steps done, as a ring", "Steps done, as a bar"]:
            self.named(Atspi.Role.PROGRESS_BAR, name)
        self.assertTrue(has_state(self.named(Atspi.Role.RADIO_BUTTON, "Light"),
                                  Atspi.StateType.CHECKED))
        self.assertFalse(has_state(self.named(Atspi.Role.RADIO_BUTTON, "Dark"),
                                   Atspi.StateType.CHECKED))

    def test_no_node_is_nameless_and_without_a_role(self):
        for node in walk(self.application):
            with self.subTest(node=node.get_name()):
                self.assertNotEqual(node.get_role(), Atspi.Role.INVALID)
                if node.get_role() == Atspi.Role.FILLER:
                    self.assertNotEqual(node.get_name(), "")

    def test_parents_and_indices_agree_with_the_children(self):
        def check(node, depth=0):
            for index, child in children(node):
                self.assertEqual(child.get_parent(), node)
                self.assertEqual(child.get_index_in_parent(), index)
                if depth < 64:
                    check(child, depth + 1)
        check(self.application)

    def test_a_pressed_button_does_what_a_click_does(self):
        bar = self.named(Atspi.Role.PROGRESS_BAR, "Steps done, as a bar")
        before = value_of(bar)
        self.assertTrue(do_action(self.named(Atspi.Role.PUSH_BUTTON, "More"), "Press"))
        wait_for(lambda: value_of(bar) == before + 1, "the bar to show one step more")

    def test_set_focus_moves_the_focus_to_the_node_and_says_so(self):
        with Listening("object:state-changed:focused") as listening:
            self.focus(self.named(Atspi.Role.PUSH_BUTTON, "Less"))
            wait_for(lambda: "Less" in listening.focused_names(), "a focus event that names Less")

    def test_tab_and_shift_tab_move_the_focus_and_say_where(self):
        heard = self.heard_over_tab_and_back(self.named(Atspi.Role.PUSH_BUTTON, "More"),
                                             self.named(Atspi.Role.PUSH_BUTTON, "Less"))
        self.assertEqual(heard, ["Less", "More"])

    def test_space_presses_the_focused_button_once(self):
        bar = self.named(Atspi.Role.PROGRESS_BAR, "Steps done, as a bar")
        self.focus(self.named(Atspi.Role.PUSH_BUTTON, "Less"))
        before = value_of(bar)
        with Listening("object:property-change:accessible-value") as listening:
            press("space")
            wait_for(lambda: listening.events, "the bar to say that its value changed")
            # A key taken twice would have pressed twice.
            time.sleep(0.5)
        self.assertEqual(value_of(bar), before - 1)


class TextPage(GalleryPage):
    PAGE = "text"
    SENTENCE = "Spans can be bold, large, a picture or a link. Clicks: "
    LANDMARK = (Atspi.Role.LABEL, SENTENCE + "0")

    def test_a_link_is_heard_with_the_sentence_around_it_and_pressed_by_a_key(self):
        self.focus(self.named(Atspi.Role.LABEL, self.SENTENCE + "0"))
        press("Return")
        wait_for(lambda: self.find(Atspi.Role.LABEL, self.SENTENCE + "1"), "the click counted")


    def test_a_placeholder_is_the_fields_description_and_not_a_label_of_its_own(self):
        name = self.named(Atspi.Role.TEXT, "Your name")
        self.assertEqual(name.get_description(), "Your name")
        self.assertIsNone(self.find(Atspi.Role.LABEL, "Your name"))

    def test_a_field_is_read_through_its_text(self):
        notes = self.named(Atspi.Role.TEXT, "Notes")
        self.assertEqual(Atspi.Text.get_text(notes, 0, -1), "Two lines,\nso far")
        self.assertEqual(Atspi.Text.get_character_count(notes), len("Two lines,\nso far"))
        # A reader reads the word and the line at the caret, which is often at the end.
        end = len("Two lines,\nso far")
        for boundary, item in [(Atspi.TextBoundaryType.WORD_START, ("far", 14, end)),
                               (Atspi.TextBoundaryType.LINE_START, ("so far", 11, end)),
                               (Atspi.TextBoundaryType.CHAR, ("", end, end))]:
            with self.subTest(boundary=boundary.value_nick):
                found = Atspi.Text.get_text_at_offset(notes, end, boundary)
                self.assertEqual((found.content, found.start_offset, found.end_offset), item)
        # A reader reads in runs of the same attributes; plain text is one run.
        for offset in [0, 12, end]:
            run = Atspi.Text.get_attribute_run(notes, offset, False)
            self.assertEqual((run.start_offset, run.end_offset), (0, end))

    def test_typing_into_a_field_is_heard_in_the_field_alone(self):
        name = self.named(Atspi.Role.TEXT, "Your name")
        self.focus(name)
        with Listening("object:text-changed:insert") as listening:
            subprocess.run(["xdotool", "type", "--delay", "50", "Ada"], check=True)
            wait_for(lambda: Atspi.Text.get_text(name, 0, -1) == "Ada", "the typed name")
            wait_for(lambda: len(listening.events) == 3, "a text event for each letter")
        self.assertEqual([event.any_data for event in listening.events], ["A", "d", "a"])
        self.assertEqual({event.source.get_name() for event in listening.events}, {"Your name"})

    def test_tab_from_field_to_field_is_heard_on_the_next_field_alone(self):
        # The keys pass through the window on their way out of a field; a reader that heard
        # that would say the window's name before each field.
        heard = self.heard_over_tab_and_back(self.named(Atspi.Role.TEXT, "Your name"),
                                             self.named(Atspi.Role.PASSWORD_TEXT, "Password"))
        self.assertEqual(heard, ["Password", "Your name"])

    def test_characters_missing_from_the_layout_are_typed_as_fast_as_a_tool_types_them(self):
        # xdotool lends a spare key for each character that the layout lacks and takes it back
        # half a delay later, so the window must read each key within that time, with a listener
        # holding every key back. At ten keys a second a window that spends 30 to 70 ms on each
        # key still loses some; one that spends 1 ms does not, nor the same window built with the
        # sanitizers, which spends 15.
        name = self.named(Atspi.Role.TEXT, "Your name")
        self.focus(name)
        self.assertEqual(Atspi.Text.get_character_count(name), 0)
        self.addCleanup(Atspi.EditableText.set_text_contents, name, "")
        typed = "aé€ñbèüç"
        subprocess.run(["xdotool", "type", "--delay", "100", typed], check=True)
        # Every character, in order and once.
        self.assertEqual(settled(lambda: Atspi.Text.get_text(name, 0, -1)), typed)

    def test_no_character_of_a_password_is_sent(self):
        password = self.named(Atspi.Role.PASSWORD_TEXT, "Password")
        self.assertEqual(Atspi.Text.get_character_count(password), len("secret"))
        self.focus(password)
        with Listening("object:text-changed") as listening:
            subprocess.run(["xdotool", "type", "--delay", "50", "xyz"], check=True)
            press("BackSpace")
            wait_for(lambda: Atspi.Text.get_character_count(password) == len("secretxy"),
                     "the password to take the keys")
            wait_for(lambda: len(listening.events) == 4, "a text event for each key")
        # Three keys in, one out, and what the field now holds: each as a mask alone.
        heard = "".join(event.any_data for event in listening.events)
        heard += Atspi.Text.get_text(password, 0, -1)
        self.assertEqual(len(heard), len("xyz") + len("z") + len("secretxy"))
        for secret in "secretxyz":
            self.assertNotIn(secret, heard)


class DialogsPage(GalleryPage):
    PAGE = "dialogs"
    LANDMARK = (Atspi.Role.PUSH_BUTTON, "Delete the draft")

    def test_an_alert_opened_by_a_key_is_answered_by_a_key(self):
        self.focus(self.named(Atspi.Role.PUSH_BUTTON, "Delete the draft"))
        with Listening("object:state-changed:focused") as listening:
            press("space")
            # The alert is heard from the answer that it starts on, below what it asks.
            wait_for(lambda: "Cancel" in listening.focused_names(), "the alert to say it is there")
        cancel = next(event.source for event in listening.events if event.detail1)
        alert = cancel.get_parent()
        while alert is not None and alert.get_role() != Atspi.Role.ALERT:
            alert = alert.get_parent()
        self.assertIsNotNone(alert, "the answer is not inside an alert")
        self.assertEqual(alert.get_name(), "Delete the draft?")
        self.assertEqual(alert.get_description(), "This cannot be undone.")
        with Listening("object:state-changed:focused") as listening:
            press("Escape")
            wait_for(lambda: self.find(Atspi.Role.LABEL, "The draft was kept."), "the answer")
            # The focus goes back to where the alert was opened from, and says so.
            wait_for(lambda: "Delete the draft" in listening.focused_names(),
                     "the focus back on the button")
        self.assertIsNone(self.find(Atspi.Role.PUSH_BUTTON, "Cancel"))

    def test_what_an_alert_covers_cannot_be_pressed_until_it_closes(self):
        opener = self.named(Atspi.Role.PUSH_BUTTON, "Delete the draft")
        press_index = action_index(opener, "Press")
        self.assertGreaterEqual(press_index, 0)
        self.assertTrue(do_action(opener, "Press"))
        cancel = wait_for(lambda: self.find(Atspi.Role.PUSH_BUTTON, "Cancel"), "the alert")
        # The page behind the alert is out of reach, as it is for the mouse and the keys.
        wait_for(lambda: not has_state(opener, Atspi.StateType.SENSITIVE), "the page to be blocked")
        self.assertFalse(has_state(opener, Atspi.StateType.ENABLED))
        self.assertEqual(action_index(opener, "Press"), -1)
        try:
            # Without a press to offer, the node offers no actions at all, and the bus says so.
            Atspi.Action.do_action(opener, press_index)
        except GLib.Error:
            pass
        self.assertGreaterEqual(action_index(cancel, "Press"), 0)
        self.assertTrue(has_state(cancel, Atspi.StateType.SENSITIVE))
        # A press that went through would have answered the alert and opened a second one.
        self.assertTrue(do_action(cancel, "Press"))
        wait_for(lambda: self.find(Atspi.Role.LABEL, "The draft was kept."), "the answer")
        wait_for(lambda: self.find(Atspi.Role.PUSH_BUTTON, "Cancel") is None, "no second alert")
        wait_for(lambda: has_state(opener, Atspi.StateType.SENSITIVE), "the page in reach again")
        self.assertGreaterEqual(action_index(opener, "Press"), 0)


class NavigationPage(GalleryPage):
    PAGE = "navigation"
    LANDMARK = (Atspi.Role.PUSH_BUTTON, "Choose a colour")

    def test_a_pushed_page_takes_the_focus_and_gives_it_back_when_it_goes(self):
        self.focus(self.named(Atspi.Role.PUSH_BUTTON, "Choose a colour"))
        with Listening("object:state-changed:focused") as listening:
            press("space")
            # The picker is heard from its first control, and the keys go on from there.
            wait_for(lambda: "Blue" in listening.focused_names(), "the focus on the first swatch")
            press("Tab")
            wait_for(lambda: "Teal" in listening.focused_names(), "Tab to the second swatch")
        with Listening("object:state-changed:focused") as listening:
            press("space")
            wait_for(lambda: self.find(Atspi.Role.PUSH_BUTTON, "Teal") is None, "the picker to go")
            # The focus goes back to the control that opened the picker, and says so.
            wait_for(lambda: "Choose a colour" in listening.focused_names(),
                     "the focus back on the button")
        self.assertTrue(has_state(self.named(Atspi.Role.PUSH_BUTTON, "Choose a colour"),
                                  Atspi.StateType.FOCUSED))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
