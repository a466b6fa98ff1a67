#pragma once

#include <QObject>
#include <QPoint>

class KlickBild;
class QWidget;

// The app-info bubble of the main window: a white box "AppInfoArea" with a picture and a text, over a black
// shadow "AppInfoShadow". A click anywhere on it asks to hide it.
class AppInfoBlase : public QObject {
    Q_OBJECT
public:
    explicit AppInfoBlase(QWidget* flaeche);

    // Fills, sizes and shows the bubble with its top-left corner at ort.
    void zeigen(const QString& text, const QString& tipp, const QString& bild, qint32 textfarbe,
                const QPoint& ort);
    void verbergen();
    bool sichtbar() const;

signals:
    void geklickt();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* flaeche_ = nullptr;
    QWidget* schatten_ = nullptr;
    KlickBild* bild_ = nullptr;
    KlickBild* text_ = nullptr;
};
