#ifndef COMMON_UI_ICON_TEXT_BUTTON_H
#define COMMON_UI_ICON_TEXT_BUTTON_H

#include <QToolButton>

// A tool button that draws its icon and its text side by side, centred, the icon on either side.
// It never shrinks below a width it has once been laid out with, so a row of them does not jump
// when a text gets shorter.
//
// GUI thread only; owned by its Qt parent.
class IconTextButton : public QToolButton
{
    Q_OBJECT

public:
    explicit IconTextButton(QWidget* parent = nullptr);
    ~IconTextButton() override;

    bool isIconOnRight() const { return icon_on_right_; }
    void setIconOnRight(bool icon_on_right);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize effectiveIconSize() const;

    bool icon_on_right_ = false;
};

#endif  // COMMON_UI_ICON_TEXT_BUTTON_H
