#pragma once

#include <QObject>
#include <array>

class QLabel;
class QStatusBar;
class QTimer;

// The five panels of the main window's status bar "StatusBar1": 1 the unit line, 2 the time, 3 the date,
// 4 Caps Lock, 5 Num Lock. Panels 2 to 5 keep themselves current.
class Hauptstatusleiste : public QObject {
    Q_OBJECT
public:
    explicit Hauptstatusleiste(QStatusBar* leiste);

    QLabel* panel(int index) const { return panels_.at(index); } // 1..5

signals:
    void panelGeklickt(int index);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aktualisieren();

    std::array<QLabel*, 6> panels_{};
    QTimer* uhr_ = nullptr;
};
