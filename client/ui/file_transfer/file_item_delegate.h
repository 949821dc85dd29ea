#ifndef CLIENT_UI_FILE_TRANSFER_FILE_ITEM_DELEGATE_H
#define CLIENT_UI_FILE_TRANSFER_FILE_ITEM_DELEGATE_H

#include <QLineEdit>
#include <QPixmap>
#include <QStyledItemDelegate>

// The in-place name editor of a file list: a line edit with the item's icon at its left that
// refuses the characters file names may not contain and explains the refusal in a tool tip.
// Reports the end of every edit, committed or cancelled, so the panel can list its folder again.
//
// GUI thread only; owned by its FileList.
class FileItemDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    class Editor final : public QLineEdit
    {
    public:
        explicit Editor(QWidget* parent);
        ~Editor() override;

        void setPixmap(const QPixmap& pixmap) { pixmap_ = pixmap; }
        const QPixmap& pixmap() const { return pixmap_; }

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        QPixmap pixmap_;
    };

    explicit FileItemDelegate(QObject* parent = nullptr);
    ~FileItemDelegate() override;

    // "The name can not contain characters %1." with the forbidden characters.
    static QString invalidNameText();

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

Q_SIGNALS:
    void sig_editFinished();
};

#endif  // CLIENT_UI_FILE_TRANSFER_FILE_ITEM_DELEGATE_H
