#pragma once

#include <QDialog>

class AppState;

// The about box: product, version and build, the maker, thanks, the home page and support addresses, and
// the way to the acknowledgements. Without a caption: dragging almost anywhere moves it.
class FrmPInfo : public QDialog {
    Q_OBJECT
public:
    explicit FrmPInfo(AppState& app, QWidget* parent = nullptr);

    // The line naming the authors; the acknowledgements end with the same names.
    static QString Autorenzeile();

signals:
    void danksagungenGewuenscht();

protected:
    void paintEvent(QPaintEvent* e) override;
};
