#pragma once

#include <QWidget>
#include <array>
#include <functional>

class AppState;
class QLabel;
class QTimer;

// The start-up window: product, version and build, a short light animation, then the hand-over to the main
// window, followed by the login and the hints as the user's settings ask.
class FrmSInfo : public QWidget {
    Q_OBJECT
public:
    // zeigeHauptfenster makes and shows the main window and answers it.
    FrmSInfo(AppState& app, std::function<QWidget*()> zeigeHauptfenster);

    // Login and hints after the hand-over; tests put their own in place. The main window owns both.
    std::function<void(QWidget* hauptfenster)> loginZeigen;
    std::function<void(QWidget* hauptfenster)> tippsZeigen;

    void Start_Timer_Timer();
    int ticks() const { return tick_; }
    bool lampeAn(int index) const;
    QTimer* timer() const { return timer_; }

signals:
    void uebergeben(QWidget* hauptfenster);

private:
    void Form_QueryUnload(QWidget* hauptfenster);

    AppState& app_;
    std::function<QWidget*()> zeigeHauptfenster_;
    std::array<QLabel*, 7> lampen_{};
    std::array<QLabel*, 4> fragezeichen_{};
    QLabel* action_ = nullptr;
    QTimer* timer_ = nullptr;
    int pass_ = 1;
    int lampe_ = 0;
    int tick_ = 0;
    bool licht_ = true;
};
