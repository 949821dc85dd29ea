/*
 * Makes, places, fills and reads back the editor a view opens over an item. The view calls
 * createEditor first, then the geometry and data methods, and setModelData on commit. The typed
 * name passes through a validator on the way, and the icon is painted by the editor itself.
 */
#include "client/ui/file_transfer/file_item_delegate.h"

#include "client/ui/file_transfer/file_name_validator.h"
#include "common/file/file_platform_util.h"

#include <QCoreApplication>
#include <QPainter>
#include <QToolTip>

FileItemDelegate::Editor::Editor(QWidget* parent) : QLineEdit(parent) {}

FileItemDelegate::Editor::~Editor() = default;

void FileItemDelegate::Editor::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (pixmap_.isNull())
        return;

    QPainter painter(this);
    // Centred vertically: a 16 pixel icon in a 24 pixel high editor starts at 12 - 8 = 4.
    painter.drawPixmap(2, (height() / 2) - (pixmap_.height() / 2), pixmap_);
}

FileItemDelegate::FileItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    connect(this, &QAbstractItemDelegate::closeEditor, this, &FileItemDelegate::sig_editFinished);
}

FileItemDelegate::~FileItemDelegate() = default;

// static
QString FileItemDelegate::invalidNameText()
{
    QStringList characters;
    for (const QChar ch : FilePlatformUtil::invalidFileNameCharacters())
        characters.append(QString(ch));
    return QCoreApplication::translate("FileNameEditor", "The name can not contain characters %1.")
        .arg(characters.join(QStringLiteral(", ")));
}

QWidget* FileItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /* option */,
                                        const QModelIndex& index) const
{
    // The parent owns the editor and the editor owns its validator, so nothing is deleted here.
    Editor* editor = new Editor(parent);

    FileNameValidator* validator = new FileNameValidator(editor);
    editor->setValidator(validator);
    // With the editor as context the connection ends with it, so the captured pointer is not used
    // afterwards.
    connect(validator, &FileNameValidator::sig_invalidNameEntered, editor,
            [editor]()
            { QToolTip::showText(editor->mapToGlobal(QPoint(0, 0)), invalidNameText(), editor); });

    const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
    editor->setPixmap(icon.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off));
    // The icon covers pixels 2 to 18, so text starting at 20 clears it. Without an icon the
    // margins stay as they are.
    if (!editor->pixmap().isNull())
        editor->setTextMargins(20, 2, 2, 2);

    return editor;
}

void FileItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& /* index */) const
{
    if (Editor* name_editor = dynamic_cast<Editor*>(editor))
        name_editor->setGeometry(option.rect);
}

void FileItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (Editor* name_editor = dynamic_cast<Editor*>(editor))
        name_editor->setText(index.data(Qt::EditRole).toString());
}

void FileItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const
{
    // With FileListModel this does not rename the row: it sends a rename request, or a create
    // request if the row had no name yet.
    if (Editor* name_editor = dynamic_cast<Editor*>(editor))
        model->setData(index, name_editor->text(), Qt::EditRole);
}
