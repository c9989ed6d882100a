#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""A WebKitGTK window that the page test drives, one JSON command a line on
standard input, one JSON answer a line on standard output:

  {"cmd": "load", "url": U}          loads U; answers when it has loaded
  {"cmd": "size", "width": W, "height": H}
                                     makes the page's viewport W x H; answers
                                     when the web view has that size
  {"cmd": "eval", "js": S}           the value of the expression S, as JSON
  {"cmd": "xid"}                     the X window to send keys to and to shoot
  {"cmd": "quit"}

Errors answer {"error": TEXT}. Runs under an X server (DISPLAY).
"""
import json
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
gi.require_version("GdkX11", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import Gdk, GdkX11, GLib, Gtk, WebKit2  # noqa: E402,F401


class Driver:
    def __init__(self):
        self.window = Gtk.Window()
        self.window.set_decorated(False)
        self.view = WebKit2.WebView()
        self.window.add(self.view)
        self.window.connect("destroy", lambda *_: Gtk.main_quit())
        self.view.connect("load-changed", self.on_load)
        self.pending_load = None
        self.window.move(0, 0)
        self.window.show_all()
        channel = GLib.IOChannel.unix_new(sys.stdin.fileno())
        GLib.io_add_watch(channel, GLib.PRIORITY_DEFAULT, GLib.IO_IN | GLib.IO_HUP, self.on_input)

    def answer(self, value):
        sys.stdout.write(json.dumps(value) + "\n")
        sys.stdout.flush()

    def on_load(self, _view, event):
        if event == WebKit2.LoadEvent.FINISHED and self.pending_load:
            self.pending_load = None
            self.answer({"ok": True})

    def on_input(self, _channel, condition):
        line = sys.stdin.readline()
        if not line:
            Gtk.main_quit()
            return False
        try:
            self.run(json.loads(line))
        except Exception as e:  # the test reads the error and fails
            self.answer({"error": str(e)})
        return True

    def run(self, command):
        name = command["cmd"]
        if name == "load":
            self.pending_load = True
            self.view.load_uri(command["url"])
        elif name == "size":
            width, height = command["width"], command["height"]
            self.window.resize(width, height)
            self.view.set_size_request(width, height)
            GLib.timeout_add(20, self.when_sized, width, height, 0)
        elif name == "eval":
            self.view.evaluate_javascript(command["js"], -1, None, None, None, self.evaluated)
        elif name == "xid":
            self.answer({"value": self.window.get_window().get_xid()})
        elif name == "quit":
            self.answer({"ok": True})
            Gtk.main_quit()
        else:
            self.answer({"error": "unknown command " + name})

    def when_sized(self, width, height, tries):
        allocation = self.view.get_allocation()
        if (allocation.width, allocation.height) == (width, height) or tries > 500:
            self.answer({"ok": True, "width": allocation.width, "height": allocation.height})
            return False
        GLib.timeout_add(20, self.when_sized, width, height, tries + 1)
        return False

    def evaluated(self, view, result):
        try:
            value = view.evaluate_javascript_finish(result)
            self.answer({"value": json.loads(value.to_json(0) or "null")})
        except Exception as e:
            self.answer({"error": str(e)})


Driver()
Gtk.main()
