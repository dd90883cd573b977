#!/usr/bin/python3
"""Reads the gallery as a screen reader does, through AT-SPI, and works it through its actions.

Usage: gallery_accessibility_test.py <gallery>. It needs a display, a session bus of its own and
the accessibility bus that this bus starts (dbus-run-session does both).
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


def children(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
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


class GalleryThroughAtspi(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        cls.gallery = subprocess.Popen([GALLERY, "--page", "controls"], env=environment,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        cls.application = wait_for(cls.find_application, "the gallery on the accessibility bus")
        wait_for(lambda: cls.find(role=Atspi.Role.PUSH_BUTTON, name="More"), "the Controls page")

    @classmethod
    def tearDownClass(cls):
        cls.gallery.terminate()
        cls.gallery.wait()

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
            if node.get_role() == role and node.get_name() == name:
                return node
        return None

    def named(self, role, name):
        node = self.find(role, name)
        self.assertIsNotNone(node, "no %s named %r" % (role.value_nick, name))
        return node

    def test_the_page_shows_its_controls_by_name_and_role(self):
        for name in ["Buttons and progress", "Pager", "Drop a file here"]:
            self.named(Atspi.Role.LABEL, name)
        for role, name in [(Atspi.Role.PUSH_BUTTON, "More"), (Atspi.Role.PUSH_BUTTON, "Less"),
                           (Atspi.Role.PUSH_BUTTON, "First"), (Atspi.Role.PUSH_BUTTON, "Last"),
                           (Atspi.Role.RADIO_BUTTON, "Controls"),
                           (Atspi.Role.RADIO_BUTTON, "Dark")]:
            with self.subTest(name=name):
                self.assertTrue(has_state(self.named(role, name), Atspi.StateType.FOCUSABLE))
        bars = [node for node in walk(self.application)
                if node.get_role() == Atspi.Role.PROGRESS_BAR]
        self.assertEqual(len(bars), 2)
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
        bar = self.named(Atspi.Role.PROGRESS_BAR, "")
        before = value_of(bar)
        self.assertTrue(do_action(self.named(Atspi.Role.PUSH_BUTTON, "More"), "Press"))
        wait_for(lambda: value_of(bar) == before + 1, "the bar to show one step more")

    def test_set_focus_moves_the_focus_to_the_node_and_says_so(self):
        focused = []

        def on_focus(event):
            if event.detail1:
                focused.append(event.source.get_name())

        listener = Atspi.EventListener.new(on_focus)
        listener.register("object:state-changed:focused")
        try:
            less = self.named(Atspi.Role.PUSH_BUTTON, "Less")
            self.assertTrue(do_action(less, "SetFocus"))
            wait_for(lambda: has_state(less, Atspi.StateType.FOCUSED), "the focus on Less")
            wait_for(lambda: "Less" in focused, "a focus event that names Less")
        finally:
            listener.deregister("object:state-changed:focused")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
