#pragma once

#include <QObject>
#include <QSize>
#include <optional>

class QTimer;
class QWidget;

// The host's preview window is an X11 window given by its number.
// nullopt when the number names no window or there is no X server to ask.
std::optional<QSize> FremdfensterGroesse(qint64 fenster);

// The root window of the display's default screen; nullopt when the program does not run on X11.
std::optional<qint64> Wurzelfenster();

// Makes the window a child of the host window, filling it, shown without taking the focus.
// False when the host window does not exist.
bool VorschauEinbetten(QWidget* fenster, qint64 eltern);

// Watches the host window and reports when it has gone or changed its size.
class Elternwaechter : public QObject {
    Q_OBJECT

public:
    Elternwaechter(qint64 eltern, int intervallMs, QObject* parent = nullptr);

signals:
    void verschwunden();
    void groesseGeaendert(QSize groesse);

private:
    void pruefen();

    qint64 eltern_ = 0;
    std::optional<QSize> groesse_;
    QTimer* timer_ = nullptr;
};
