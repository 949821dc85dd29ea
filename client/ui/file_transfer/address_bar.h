#ifndef CLIENT_UI_FILE_TRANSFER_ADDRESS_BAR_H
#define CLIENT_UI_FILE_TRANSFER_ADDRESS_BAR_H

#include "messages/file_transfer.pb.h"

#include <QComboBox>

class AddressBarModel;
class QTreeView;

// The editable path box above a file panel's list. It shows where the panel is, takes typed
// paths and drops down the current folder, the computer and its drives. It decides nothing
// about listing: it reports the path to show with sig_pathChanged, and the panel sends it back
// to its previous path when the listing fails.
//
// GUI thread only; a child of its FilePanel.
class AddressBar final : public QComboBox
{
    Q_OBJECT

public:
    explicit AddressBar(QWidget* parent = nullptr);
    ~AddressBar() override;

    QString currentPath() const;
    QString previousPath() const;
    QString pathAt(const QModelIndex& index) const;
    bool hasCurrentPath() const;

    void setDriveList(const proto::file_transfer::DriveList& list);
    void setCurrentPath(const QString& path);

    AddressBarModel* addressModel() const { return model_; }

    void showPopup() override;

public Q_SLOTS:
    void onPathIndexChanged(const QModelIndex& index);

Q_SIGNALS:
    void sig_pathChanged(const QString& path);

private:
    AddressBarModel* model_;  // Owned as a child.
    QTreeView* view_;         // Owned by the combo box once set.
    bool typed_path_pending_ = false;
};

#endif  // CLIENT_UI_FILE_TRANSFER_ADDRESS_BAR_H
