#pragma once

#include <QDialog>
#include <QStringList>

class AppState;
class QFrame;
class QLabel;
class QTimer;

// The acknowledgements: credits scrolling slowly upwards over the logo while the music plays. A small
// window without a caption; dragging it anywhere but on the button moves it.
class FrmDanksagungen : public QDialog {
    Q_OBJECT
public:
    explicit FrmDanksagungen(AppState& app, QWidget* parent = nullptr);
    ~FrmDanksagungen() override;

    // The credits, one entry a line.
    static QStringList Danksagungszeilen();

    // One tick of the scrolling: the text rests 25 ticks whenever its first line stands 25 pixels below
    // the top, then moves up a pixel a tick, and comes back from behind the bottom panel once it has gone.
    void MoveIt_Timer();

    QTimer* moveIt() const { return moveIt_; }
    int ticks() const { return ticks_; }

protected:
    void done(int r) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void beenden();

    QLabel* lblPeople_ = nullptr;
    QFrame* bottom_ = nullptr;
    QLabel* imgLogo_ = nullptr;
    QTimer* moveIt_ = nullptr;
    int ticks_ = 0;
};
