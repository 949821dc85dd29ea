#!/usr/bin/python3
"""Runs scripts/check_layers over small planted trees: each wrong-way include or link must fail
the check naming its file and line, and each allowed one must pass.

    check_layers_test.py QT_WIDGETS_INCLUDE_DIR
"""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_layers')
WIDGETS_DIR = None

# A tree that follows every rule: the baseline each case adds one file to.
CLEAN_TREE = {
    'messages/CMakeLists.txt': 'add_library(messages STATIC common.cc)\n',
    'messages/common.cc': '#include "messages/common.pb.h"\n#include <QString>\n',
    'base/CMakeLists.txt': (
        '# add_library(comment_only STATIC nothing.cc) is no target\n'
        'add_library(base_net STATIC net/channel.cc)\n'
        'target_link_libraries(base_net PUBLIC messages Qt6::Core)\n'),
    'base/net/channel.cc': '#include "base/net/channel.h"\n#include "messages/common.pb.h"\n',
    'base/net/channel_test.cc': '#include <QWidget>\n#include "tests/support/test_util.h"\n',
    # Names Qt Widgets shares with Qt Gui are no widget include.
    'base/net/action.cc': '#include <qaction.h>\n#include <QAction>\n#include <QGuiApplication>\n',
    'base/gui/CMakeLists.txt': (
        'add_library(base_gui STATIC window.cc)\n'
        'target_link_libraries(base_gui PUBLIC base_net Qt6::Widgets)\n'),
    'base/gui/window.cc': '#include <QtWidgets/QDialog>\n#include <QApplication>\n',
    'common/text/formatter.cc': '#include "base/net/channel.h"\n',
    'client/CMakeLists.txt': (
        'add_executable(fyrel_client main.cc)\n'
        'target_link_libraries(fyrel_client PRIVATE client_app)\n'),
    'client/main.cc': '#include "client/app/application.h"\n',
    'client/app/CMakeLists.txt': (
        'add_library(client_app STATIC application.cc)\n'
        'target_link_libraries(client_app PRIVATE client_ui client_storage Qt6::Widgets)\n'),
    'client/app/application.cc': '#include "client/ui/main_window.h"\n#include <QMessageBox>\n',
    'client/ui/CMakeLists.txt': (
        'add_library(client_ui STATIC main_window.cc)\n'
        'target_link_libraries(client_ui PUBLIC client_storage Qt6::Widgets)\n'),
    'client/ui/main_window.cc': '#include "client/storage/database.h"\n#include <QWidget>\n',
    'client/storage/CMakeLists.txt': (
        'add_library(client_storage STATIC database.cc)\n'
        'target_link_libraries(client_storage PUBLIC base_net)\n'
        'fyrel_add_test_executable(client_storage_tests GUI\n'
        '  SOURCES database_test.cc\n'
        '  LIBS client_storage Qt6::Widgets)\n'),
    'client/storage/database.cc': '#include "common/text/formatter.h"\n#include <QObject>\n',
    'client/storage/database_test.cc': '#include <QApplication>\n',
    'tests/peers/fake_host.cc': '#include "client/storage/database.h"\n#include <QWidget>\n',
    # Not a tracked source of ours: a build folder is never read.
    'build/base/net/generated.cc': '#include "client/ui/main_window.h"\n',
}

# One planted file each: (path, content, the file:line the check must name, or None).
CASES = [
    ('messages/peer.cc', '#include <QString>\n#include "base/logging.h"\n', 'messages/peer.cc:2'),
    ('base/sql/query.cc', '#include "common/text/formatter.h"\n', 'base/sql/query.cc:1'),
    ('base/net/proxy.h', '// x\n\n#  include "client/storage/database.h"\n', 'base/net/proxy.h:3'),
    ('common/file/task.cc', '#include "client/config/host.h"\n', 'common/file/task.cc:1'),
    ('client/session/worker.cc', '#include "base/net/channel.h"\n#include "client/ui/chat.h"\n',
     'client/session/worker.cc:2'),
    ('client/ui/dialog.cc', '#include "client/app/application.h"\n', 'client/ui/dialog.cc:1'),
    ('tests/peers/router.cc', '#include "client/app/application.h"\n', 'tests/peers/router.cc:1'),
    ('client/session/view.cc', '#include <QtCore>\n#include <QWidget>\n',
     'client/session/view.cc:2'),
    ('base/net/label.cc', '#include <QtWidgets/QLabel>\n', 'base/net/label.cc:1'),
    ('common/text/box.h', '#include <qmessagebox.h>\n', 'common/text/box.h:1'),
    ('base/net/all.h', '#include <QtWidgets>\n', 'base/net/all.h:1'),
    ('base/udp/CMakeLists.txt',
     'add_library(base_udp STATIC channel.cc)\n\ntarget_link_libraries(base_udp\n'
     '  PRIVATE Qt6::Widgets)\n', 'base/udp/CMakeLists.txt:3'),
    ('base/sql/CMakeLists.txt',
     'add_library(base_sql STATIC db.cc)\ntarget_link_libraries(base_sql PRIVATE client_storage)\n',
     'base/sql/CMakeLists.txt:2'),
    # Allowed: the composition root, widget folders, tests and generated messages.
    ('client/app/modes.cc', '#include "client/ui/main_window.h"\n#include <QDialog>\n', None),
    ('client/ui/chat.cc', '#include "client/session/worker.h"\n#include <QTextEdit>\n', None),
    ('messages/printers.cc', '#include "messages/peer.pb.h"\n', None),
    ('client/session/worker_test.cc', '#include "client/session/worker.h"\n#include <QWidget>\n',
     None),
    # Layers hold for tests too: a test of a non-widget folder does not reach into client/ui/.
    ('client/session/state_test.cc', '#include <QWidget>\n#include "client/ui/chat.h"\n',
     'client/session/state_test.cc:2'),
    ('base/net/moc.cc', '#include "moc_channel.cpp"\n#include "ui_dialog.h"\n', None),
    # Benchmarks may time widget code; they stay out of the composition root like tests.
    ('bench/app/CMakeLists.txt',
     'add_executable(dialog_bench dialog.cc)\ntarget_link_libraries(dialog_bench PRIVATE '
     'client_ui Qt6::Widgets)\n', None),
    ('bench/app/dialog.cc', '#include <QDialog>\n#include "client/ui/main_window.h"\n', None),
    ('bench/app/start.cc', '#include <QDialog>\n#include "client/app/application.h"\n',
     'bench/app/start.cc:2'),
    # So may fuzzers feed it, with the same limit.
    ('fuzz/page_fuzzer.cc', '#include <QApplication>\n#include "common/ui/view.h"\n', None),
    ('fuzz/start_fuzzer.cc', '#include <QApplication>\n#include "client/app/application.h"\n',
     'fuzz/start_fuzzer.cc:2'),
]


def run_check(files):
    with tempfile.TemporaryDirectory() as root:
        for path, content in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w', encoding='utf-8') as f:
                f.write(content)
        result = subprocess.run([CHECK, '--root', root, '--qt-widgets-include', WIDGETS_DIR],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        return result.returncode, result.stdout


class CheckLayersTest(unittest.TestCase):
    def test_clean_tree_passes(self):
        code, out = run_check(CLEAN_TREE)
        self.assertEqual(code, 0, out)
        self.assertEqual(out.count('\n'), 1, out)

    def test_planted_files(self):
        for path, content, expected in CASES:
            with self.subTest(path=path):
                code, out = run_check({**CLEAN_TREE, path: content})
                if expected is None:
                    self.assertEqual(code, 0, out)
                    continue
                self.assertEqual(code, 1, out)
                lines = out.splitlines()
                # Exactly the planted violation, named by file and line.
                self.assertEqual(len(lines), 1, out)
                self.assertTrue(lines[0].startswith(expected + ': '), out)

    def test_every_violation_is_listed(self):
        planted = {path: content for path, content, expected in CASES if expected}
        code, out = run_check({**CLEAN_TREE, **planted})
        self.assertEqual(code, 1)
        named = sorted(line.split(': ')[0] for line in out.splitlines())
        self.assertEqual(named, sorted(expected for _, _, expected in CASES if expected))


if __name__ == '__main__':
    WIDGETS_DIR = sys.argv.pop(1)
    unittest.main()
