#!/usr/bin/python3
"""The menu bar with a large system font: all four entries stay on the bar, none moved into an
overflow menu. Read through AT-SPI. Usage: menubar.py PROGRAM  (DISPLAY and the bus set up)"""
import os
import subprocess
import sys
import time

import pyatspi

from accessible import nodes

ENTRIES = ["Игра", "Настройки", "Справка", "Выход"]


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ENABLE_HIGHDPI_SCALING="0", QT_FONT_DPI="200")
    game = subprocess.Popen(sys.argv[1:], env=env)
    try:
        for _ in range(100):
            time.sleep(0.2)
            desktop = pyatspi.Registry.getDesktop(0)
            apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
            app = next((a for a in apps if a and a.get_process_id() == game.pid), None)
            bar = app and next((n for n in nodes(app) if n.getRole() == pyatspi.ROLE_MENU_BAR), None)
            if bar and bar.childCount >= 4:
                break
        else:
            sys.exit("FAIL: no menu bar on the accessibility bus")
        left, _, width, _ = bar.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        for i in range(bar.childCount):
            item = bar.getChildAtIndex(i)
            x, _, w, _ = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(f"{item.name}: {x - left}..{x - left + w} of {width}")
            if item.name in ENTRIES and (w <= 0 or x < left or x + w > left + width):
                sys.exit(f"FAIL: {item.name} is not on the bar")
        names = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
        if names[:4] != ENTRIES:
            sys.exit(f"FAIL: the bar holds {names}")
    finally:
        game.kill()
    print("PASS")


main()
