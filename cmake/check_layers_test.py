#!/usr/bin/env python3
"""The include check on small trees: which includes it lets through, which it reports."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

LAYERS = """layer varto_rtl platform/rtl
layer varto_graphics platform/graphics varto_rtl
internal platform/graphics/QtBridge.h
layer varto_forms platform/forms varto_graphics
internal platform/forms/WidgetSet.h
internal platform/forms/WidgetSetApi.h
internal platform/forms/WidgetSetPaint.h
layer varto_db platform/db varto_rtl
layer varto_engine engine varto_graphics varto_db
layer varto_designer designer varto_engine
"""

# Files every case's tree holds besides its own, none of them an offence.
TREE = {
    "platform/graphics/QtBridge.h": "#include <QString>\n",
    "platform/forms/WidgetSet.h": '#include <QWidget>\n#include "platform/forms/WidgetSetApi.h"\n',
    "platform/forms/WidgetSetApi.h": "#include <string>\n",
    "platform/forms/WidgetSetPaint.h": '#include "platform/forms/WidgetSet.h"\n',
    "platform/forms/Cycle.h": '#include "platform/forms/Cycle.h"\n',
}

# (file, its text, the offence reported or None)
CASES = [
    ("platform/graphics/Graphics.h", '#include "platform/rtl/SysUtils.h"\n', None),
    ("platform/graphics/Canvas.cpp", "#include <QPainter>\n", None),
    ("platform/graphics/Canvas.cpp", '#include "platform/graphics/QtBridge.h"\n', None),
    ("platform/graphics/QtBridge.h", "#include <QString>\nclass QFont;\n", None),
    ("engine/Varto.cpp", '#include "platform/db/DB.h"\n#include <string>\n', None),
    ("designer/F_mdi.cpp", '#include "engine/Varto.h"\n#include "platform/rtl/SysUtils.h"\n',
     None),
    ("platform/rtl/SysUtils.cpp", '#include "platform/graphics/Graphics.h"\n',
     "platform/rtl includes platform/graphics/Graphics.h from platform/graphics"),
    ("platform/graphics/Graphics.cpp", '#include "platform/db/DB.h"\n',
     "platform/graphics includes platform/db/DB.h from platform/db"),
    ("engine/Varto.cpp", '#include "designer/F_mdi.h"\n',
     "engine includes designer/F_mdi.h from designer"),
    ("engine/Varto.cpp", "#include <QWidget>\n", "engine includes Qt <QWidget>"),
    ("designer/F_mdi.cpp", "  #  include <QtWidgets/QMenu>\n", "designer includes Qt <QtWidgets/QMenu>"),
    ("designer/F_mdi.cpp", '#include "platform/graphics/QtBridge.h"\n',
     "designer includes internal platform/graphics/QtBridge.h"),
    ("platform/graphics/Graphics.h", "#include <QColor>\n",
     "public platform header includes Qt <QColor>"),
    ("platform/graphics/Graphics.h", '#include "platform/graphics/QtBridge.h"\n',
     "public platform header includes internal platform/graphics/QtBridge.h"),
    ("platform/graphics/Graphics.h", "class QPainter;\n",
     "public platform header declares a Qt class"),
    # The window layer's model files leave the toolkit to its widget set.
    ("platform/forms/Forms.cpp",
     '#include "platform/forms/WidgetSetApi.h"\n#include "platform/forms/Cycle.h"\n', None),
    ("platform/forms/WidgetSetDialogs.cpp",
     '#include <QFileDialog>\n#include "platform/forms/WidgetSetPaint.h"\n', None),
    ("platform/forms/WidgetSetApi.h", "class QMenu;\n", None),
    ("platform/forms/StdCtrls.cpp", "#include <QComboBox>\n",
     "window model file includes Qt <QComboBox>"),
    ("platform/forms/StdCtrls.cpp", '#include "platform/forms/WidgetSet.h"\n',
     "window model file includes platform/forms/WidgetSet.h, which includes Qt"),
    ("platform/forms/Dialogs.cpp", "#include <QFileDialog>\n",
     "window model file includes Qt <QFileDialog>"),
    ("platform/forms/Forms.cpp", '#include "platform/forms/WidgetSet.h"\n',
     "window model file includes platform/forms/WidgetSet.h, which includes Qt"),
    ("platform/forms/Tabs.cpp", '#include "platform/forms/WidgetSetPaint.h"\n',
     "window model file includes platform/forms/WidgetSetPaint.h, which includes Qt"),
    ("platform/forms/Outline.cpp", '#include "platform/graphics/QtBridge.h"\n',
     "window model file includes platform/graphics/QtBridge.h, which includes Qt"),
    ("platform/forms/Menus.cpp", "class QAction;\n", "window model file declares a Qt class"),
]


class IncludeCheck(unittest.TestCase):
    def test_cases(self):
        for path, text, offence in CASES:
            with self.subTest(path=path, text=text), tempfile.TemporaryDirectory() as root:
                for name, content in {**TREE, path: text}.items():
                    os.makedirs(os.path.join(root, os.path.dirname(name)), exist_ok=True)
                    with open(os.path.join(root, name), "w") as f:
                        f.write(content)
                map_path = os.path.join(root, "layers.txt")
                with open(map_path, "w") as f:
                    f.write(LAYERS)
                out = io.StringIO()
                with contextlib.redirect_stdout(out):
                    rc = check_layers.check(root, map_path)
                if offence is None:
                    self.assertEqual((rc, out.getvalue()), (0, ""))
                else:
                    self.assertEqual(rc, 1)
                    self.assertIn(f"{path}:", out.getvalue())
                    self.assertIn(offence, out.getvalue())


if __name__ == "__main__":
    unittest.main()
