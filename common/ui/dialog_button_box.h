#ifndef COMMON_UI_DIALOG_BUTTON_BOX_H
#define COMMON_UI_DIALOG_BUTTON_BOX_H

#include <QDialogButtonBox>

// The button row of every dialog. Its standard buttons carry the client's own translations
// (context "DialogButtonBox"), applied each time it is shown and after each language change.
//
// GUI thread only; owned by its Qt parent.
class DialogButtonBox : public QDialogButtonBox
{
    Q_OBJECT

public:
    explicit DialogButtonBox(QWidget* parent = nullptr);
    ~DialogButtonBox() override;

    void translateButtons();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

#endif  // COMMON_UI_DIALOG_BUTTON_BOX_H
