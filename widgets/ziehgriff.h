#pragma once

#include <QList>
#include <QObject>

class QWidget;

// Moves a window without a caption when any mouse button is pressed on the window itself or on one of the
// given parts; never from a press that began on a button, which passes on the presses it ignores.
class Ziehgriff : public QObject {
    Q_OBJECT
public:
    Ziehgriff(QWidget* fenster, const QList<QWidget*>& teile);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* fenster_ = nullptr;
};
