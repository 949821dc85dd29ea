#!/usr/bin/python3
"""Runs scripts/check_translations over small planted translation files: each fault must fail
the check naming the file and the fault, and the clean set must pass. Also breaks one
placeholder in a copy of the program's own files.

    check_translations_test.py LUPDATE LRELEASE TRANSLATIONS_FOLDER
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_translations')
LUPDATE = LRELEASE = FOLDER = None

# One message each of the kinds the check looks at, as (context, source, translation forms) in
# German (two plural forms), Russian (three), Japanese (one) and Hebrew (two, right to left, with
# Qt's layout direction entry last).
HEAD = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s">\n'
MESSAGES = {
    'de_DE': [
        ('Main', 'Connect to %1 on port %L2', ['Mit %1 an Port %L2 verbinden']),
        ('Main', '&amp;File', ['&amp;Datei']),
        ('Main', 'Save &amp;&amp; close', ['Speichern &amp;&amp; schließen']),
        ('Main', '&lt;b&gt;%1&lt;/b&gt; is offline', ['&lt;b&gt;%1&lt;/b&gt; ist offline']),
        ('Main', 'Name: ', ['Name: ']),
        ('Main', '%n host(s)', ['%n Host', '%n Hosts']),
    ],
    'ru_RU': [
        ('Main', 'Connect to %1 on port %L2', ['Подключиться к %1 на порт %L2']),
        ('Main', '&amp;File', ['&amp;Файл']),
        ('Main', 'Save &amp;&amp; close', ['Сохранить &amp;&amp; закрыть']),
        ('Main', '&lt;b&gt;%1&lt;/b&gt; is offline', ['&lt;b&gt;%1&lt;/b&gt; не в сети']),
        ('Main', 'Name: ', ['Имя: ']),
        ('Main', '%n host(s)', ['%n узел', '%n узла', '%n узлов']),
    ],
    'ja_JP': [
        ('Main', 'Connect to %1 on port %L2', ['%1 のポート %L2 に接続']),
        ('Main', '&amp;File', ['ファイル(&amp;F)']),
        ('Main', 'Save &amp;&amp; close', ['保存 &amp;&amp; 閉じる']),
        ('Main', '&lt;b&gt;%1&lt;/b&gt; is offline', ['&lt;b&gt;%1&lt;/b&gt; はオフライン']),
        ('Main', 'Name: ', ['名前: ']),
        ('Main', '%n host(s)', ['%n 台のホスト']),
    ],
    'he_IL': [
        ('Main', 'Connect to %1 on port %L2', ['התחברות אל %1 בפורט %L2']),
        ('Main', '&amp;File', ['&amp;קובץ']),
        ('Main', 'Save &amp;&amp; close', ['שמירה &amp;&amp; סגירה']),
        ('Main', '&lt;b&gt;%1&lt;/b&gt; is offline', ['&lt;b&gt;%1&lt;/b&gt; לא מקוון']),
        ('Main', 'Name: ', ['שם: ']),
        ('Main', '%n host(s)', ['מחשב מארח %n', '%n מחשבים מארחים']),
        ('QGuiApplication', 'QT_LAYOUT_DIRECTION', ['RTL']),
    ],
}


def ts_text(language, messages):
    out = [HEAD % language]
    context = None
    for ctx, source, forms in messages:
        if ctx != context:
            if context is not None:
                out.append('</context>\n')
            out.append('<context>\n    <name>%s</name>\n' % ctx)
            context = ctx
        plural = '%n' in source
        out.append('    <message%s>\n        <source>%s</source>\n' %
                   (' numerus="yes"' if plural else '', source))
        if plural:
            out.append('        <translation>%s</translation>\n' %
                       ''.join('<numerusform>%s</numerusform>' % f for f in forms))
        else:
            out.append('        <translation>%s</translation>\n' % forms[0])
        out.append('    </message>\n')
    out.append('</context>\n</TS>\n')
    return ''.join(out)


def file_name(language):
    return 'translations_%s.ts' % language.split('_')[0]


def run_check(folder, *options):
    result = subprocess.run([CHECK, *options, '--lupdate', LUPDATE, '--lrelease', LRELEASE, folder],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    return result.returncode, result.stdout.decode('utf-8', 'replace')


def replaced(language, index, forms):
    """The messages of |language| with message |index| translated as |forms|."""
    messages = list(MESSAGES[language])
    ctx, source, _ = messages[index]
    messages[index] = (ctx, source, forms)
    return messages


# (name, language, the file's messages, the TS text edit or None, what the output must say).
CASES = [
    ('unfinished', 'de_DE', MESSAGES['de_DE'],
     ('<translation>Mit', '<translation type="unfinished">Mit'), 'unfinished'),
    ('placeholder dropped', 'de_DE', replaced('de_DE', 0, ['Mit %1 verbinden']), None,
     "placeholders ['%1'], the source has ['%1', '%L2']"),
    ('placeholder renumbered', 'ru_RU',
     replaced('ru_RU', 0, ['Подключиться к %1 на порт %2']), None, 'placeholders'),
    ('placeholder lost in one plural form', 'ru_RU',
     replaced('ru_RU', 5, ['%n узел', 'два узла', '%n узлов']), None, 'form 2: placeholders'),
    ('too few plural forms', 'ru_RU', replaced('ru_RU', 5, ['%n узел', '%n узлов']), None,
     '2 plural forms, the language has 3'),
    ('too many plural forms', 'ja_JP', replaced('ja_JP', 5, ['%n ホスト', '%n ホスト']), None,
     '2 plural forms, the language has 1'),
    ('markup dropped', 'de_DE', replaced('de_DE', 3, ['%1 ist offline']), None, 'markup'),
    ('accelerator dropped', 'de_DE', replaced('de_DE', 1, ['Datei']), None, 'accelerator'),
    ('escaped ampersand taken for an accelerator', 'de_DE',
     replaced('de_DE', 2, ['Speichern &amp;schließen']), None, 'accelerator'),
    ('trailing space dropped', 'ja_JP', replaced('ja_JP', 4, ['名前:']), None, 'trailing space'),
    ('empty translation', 'de_DE', replaced('de_DE', 4, ['']), None, 'is empty'),
    ('wrong language', 'de_DE', MESSAGES['de_DE'],
     ('language="de_DE"', 'language="fr_FR"'), 'is not the file\'s own (de)'),
    ('lrelease warning', 'de_DE', MESSAGES['de_DE'] + [MESSAGES['de_DE'][4]], None,
     'lrelease: Warning: dropping duplicate messages'),
    ('right-to-left file without a layout direction', 'he_IL', MESSAGES['he_IL'][:-1], None,
     'no QT_LAYOUT_DIRECTION entry for a right-to-left language'),
    ('left-to-right file laid out right to left', 'de_DE',
     MESSAGES['de_DE'] + [('QGuiApplication', 'QT_LAYOUT_DIRECTION', ['RTL'])], None,
     'QT_LAYOUT_DIRECTION is "RTL", the script is LTR'),
    ('not well-formed', 'de_DE', MESSAGES['de_DE'], ('</source>', '</sourc>'), 'not well-formed'),
]


class CheckTranslationsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.folder = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, language, messages, edit=None):
        text = ts_text(language, messages)
        if edit:
            self.assertIn(edit[0], text)
            text = text.replace(edit[0], edit[1], 1)
        with open(os.path.join(self.folder, file_name(language)), 'w', encoding='utf-8') as f:
            f.write(text)

    def test_clean_set_passes(self):
        for language, messages in MESSAGES.items():
            self.write(language, messages)
        code, out = run_check(self.folder)
        self.assertEqual(code, 0, out)
        self.assertIn('4 file(s)', out)
        self.assertIn('ja_JP 1 plural form(s)', out)
        self.assertIn('ru_RU 3 plural form(s)', out)
        self.assertNotIn('warning', out)

    def test_each_fault_fails(self):
        for name, language, messages, edit, expected in CASES:
            with self.subTest(name):
                for other, other_messages in MESSAGES.items():
                    self.write(other, other_messages)
                self.write(language, messages, edit)
                code, out = run_check(self.folder)
                self.assertEqual(code, 1, out)
                self.assertIn(file_name(language) + ':', out)
                self.assertIn(expected, out)

    def test_message_missing_warns_and_fails_when_strict(self):
        for language, messages in MESSAGES.items():
            self.write(language, messages)
        self.write('de_DE', MESSAGES['de_DE'][:-1])
        expected = 'translations_de.ts: Main: "%n host(s)": missing (other files have it)'
        code, out = run_check(self.folder)
        self.assertEqual(code, 0, out)
        self.assertIn('warning: ' + expected, out)
        code, out = run_check(self.folder, '--strict')
        self.assertEqual(code, 1, out)
        self.assertIn(expected, out)
        self.assertNotIn('warning: ', out)

    def test_broken_placeholder_in_program_file_fails(self):
        files = sorted(glob.glob(os.path.join(FOLDER, '*.ts')))
        self.assertTrue(files)
        for path in files:
            shutil.copy(path, self.folder)
        code, out = run_check(self.folder)
        self.assertEqual(code, 0, out)

        # The first translated placeholder of the last file loses its number.
        broken = os.path.join(self.folder, os.path.basename(files[-1]))
        with open(broken, encoding='utf-8') as f:
            text = f.read()
        text, count = re.subn(r'(<translation>[^<]*?)%1', r'\g<1>%', text, count=1)
        self.assertEqual(count, 1)
        with open(broken, 'w', encoding='utf-8') as f:
            f.write(text)
        code, out = run_check(self.folder)
        self.assertEqual(code, 1, out)
        self.assertIn(os.path.basename(broken) + ':', out)
        self.assertIn('placeholders', out)


if __name__ == '__main__':
    LUPDATE, LRELEASE, FOLDER = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2)
