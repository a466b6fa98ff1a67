#include "widgets/feldfuellen.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QVariant>

namespace {

constexpr char Bewacht[] = "feldAnfangZeigen"; // the box has its filter

// A box that gets the focus by the keyboard selects its whole text with the cursor at the end, and shows
// the end; selected backwards, the same selection shows the start.
class AnfangZeigen : public QObject {
public:
    explicit AnfangZeigen(QLineEdit* feld)
        : QObject(feld)
        , feld_(feld) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != feld_ || e->type() != QEvent::FocusIn)
            return false;
        // The box selects its whole text only when nothing is selected yet: selected here first, backwards,
        // the selection stays as the box would make it and the start stays in view.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
        const bool waehltAlles = grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason ||
                                 grund == Qt::ShortcutFocusReason;
        if (waehltAlles && feld_->inputMask().isEmpty() && !feld_->hasSelectedText())
            FeldMarkieren(feld_);
        return false;
    }

private:
    QLineEdit* feld_;
};

} // namespace

void FeldFuellen(QLineEdit* feld, const QString& text) {
    feld->setText(text);
    feld->setCursorPosition(0);
    if (!feld->property(Bewacht).toBool()) {
        feld->setProperty(Bewacht, true);
        feld->installEventFilter(new AnfangZeigen(feld));
    }
}

void FeldMarkieren(QLineEdit* feld) {
    const int laenge = int(feld->text().size());
    // Selected backwards, the cursor stands at the start.
    feld->setSelection(laenge, -laenge);
}
