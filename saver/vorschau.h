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

// Makes the window a child of the host window, filling it, shown without taking the focus. The size it
// gave the window; nullopt when the host window does not exist.
std::optional<QSize> VorschauEinbetten(QWidget* fenster, qint64 eltern);

// Watches the host window and reports when it has gone or has a size other than the last one known,
// starting from the size the embedded window was given: the host may change it before the first look.
class Elternwaechter : public QObject {
    Q_OBJECT

public:
    Elternwaechter(qint64 eltern, QSize groesse, int intervallMs, QObject* parent = nullptr);

signals:
    void verschwunden();
    void groesseGeaendert(QSize groesse);

private:
    void pruefen();

    qint64 eltern_ = 0;
    std::optional<QSize> groesse_;
    QTimer* timer_ = nullptr;
};
