/*
 * Declares a dialog that stores its tip texts in Tips and the index of the current one in
 * CurrentTip, which starts at 0; both can only be read from outside, through tips() and
 * currentTip(). The label and check box pointers start as null, and the key, show and event-filter
 * handlers are overridden.
 */
#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;

// "Application Hints": one of the built-in hints, a tip of the day.
class FrmTip : public QDialog {
    Q_OBJECT
public:
    explicit FrmTip(QWidget* owner);

    void Tips_hochladen();
    void DisplayCurrentTip();

    int currentTip() const { return CurrentTip; }
    const QStringList& tips() const { return Tips; }

    void NextTip();
    void PrevTip();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void RandomTip();
    void speichern();

    QStringList Tips;
    int CurrentTip = 0;
    QLabel* lblTipText_ = nullptr;
    QCheckBox* chk_ = nullptr;
};
