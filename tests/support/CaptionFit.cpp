#include "support/CaptionFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

namespace testsupport {

namespace {

// The room a caption needs and the room its box gives it, in pixels.
struct Fit {
    int needs = 0;
    int has = 0;
};

bool hiddenOnPurpose(const QWidget& w)
{
    return w.isHidden() && w.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

bool inLayout(const QLayout& layout, const QWidget& w)
{
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() == &w)
            return true;
        if (const QLayout* inner = item->layout(); inner && inLayout(*inner, w))
            return true;
    }
    return false;
}

// A layout sizes its controls only while they are in view; out of view their
// size is whatever they were made with.
bool sizedLater(const QWidget& w)
{
    const QWidget* parent = w.parentWidget();
    return !w.isVisible() && parent && parent->layout() && inLayout(*parent->layout(), w);
}

// How many pixels of `w`'s width its parents hide, up to `window`. The pages
// of a stack take the stack's size when they show; a scroll area's content is
// reached by scrolling.
int widthHidden(const QWidget& w, const QWidget& window)
{
    QRect inView = w.rect();
    QPoint origin;  // w's origin in the coordinates of the parent looked at
    for (const QWidget* c = &w; c != &window && c->parentWidget(); c = c->parentWidget()) {
        const QWidget* p = c->parentWidget();
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
            area && area->viewport() == p)
            break;
        origin += c->pos();
        QRect box = p->rect();
        if (const auto* stack = qobject_cast<const QStackedWidget*>(p->parentWidget()))
            box = QRect(QPoint(), stack->size());
        inView &= box.translated(-origin);
    }
    return inView.isEmpty() ? w.width() : w.width() - inView.width();
}

int textWidth(const QWidget& w, const QString& text)
{
    return w.fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

int iconRoom(const QAbstractButton& b)
{
    // the style puts 4 px between the icon and the text
    return b.icon().isNull() ? 0 : b.iconSize().width() + 4;
}

QStyleOptionButton buttonOption(const QAbstractButton& b)
{
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    opt.icon = b.icon();
    opt.iconSize = b.iconSize();
    if (const auto* push = qobject_cast<const QPushButton*>(&b)) {
        if (push->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        if (push->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (push->menu())
            opt.features |= QStyleOptionButton::HasMenu;
    }
    return opt;
}

Fit buttonFit(const QAbstractButton& b, QStyle::SubElement contents)
{
    const QStyleOptionButton opt = buttonOption(b);
    int room = b.style()->subElementRect(contents, &opt, &b).width() - iconRoom(b);
    if (opt.features & QStyleOptionButton::HasMenu)
        room -= b.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, &b);
    return {textWidth(b, b.text()), room};
}

bool isWrappedLabel(const QWidget& w)
{
    const auto* label = qobject_cast<const QLabel*>(&w);
    return label && label->wordWrap();
}

Fit labelFit(const QLabel& label)
{
    if (label.wordWrap())  // a caption that wraps needs height, not width
        return {label.heightForWidth(label.width()), label.height()};
    return {label.sizeHint().width(), label.width()};
}

// The mask filled in: digits where it takes digits, capitals where it takes
// letters, its separators as they are ("00/00/0000;_" gives "00/00/0000").
QString filledMask(QString mask)
{
    if (const qsizetype blank = mask.lastIndexOf(u';'); blank >= 0)
        mask.truncate(blank);
    QString filled;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == u'\\' && i + 1 < mask.size())
            filled += mask.at(++i);
        else if (QStringLiteral("9Dd#HhBb0").contains(c))
            filled += u'0';
        else if (QStringLiteral("AaNnXx").contains(c))
            filled += u'A';
        else if (!QStringLiteral("<>![]{}").contains(c))
            filled += c;
    }
    return filled;
}

// The room a box gives a text typed in it, and what the text needs there.
Fit boxFit(const QLineEdit& edit, const QString& text)
{
    QStyleOptionFrame opt;
    opt.initFrom(&edit);
    opt.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &edit) : 0;
    opt.state |= QStyle::State_Sunken;
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &edit).marginsRemoved(edit.textMargins());
    // the box keeps 2 px each side of its text, and the cursor after the last
    // character takes one more
    const int kTextMargin = 2;
    return {edit.fontMetrics().horizontalAdvance(text) + 1, contents.width() - 2 * kTextMargin};
}

QString describe(const QWidget& w, const QString& text, const Fit& fit)
{
    const QString name = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(name, text).arg(fit.needs).arg(fit.has);
}

}  // namespace

QStringList cutCaptions(const QWidget& window)
{
    QStringList cut;
    const auto check = [&](const QWidget& w, const QString& text, Fit fit) {
        if (!isWrappedLabel(w))
            fit.has -= widthHidden(w, window);
        if (fit.needs > fit.has)
            cut << describe(w, text, fit);
    };
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (hiddenOnPurpose(*w) || sizedLater(*w))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (!label->text().trimmed().isEmpty() && label->pixmap().isNull())
                check(*label, label->text(), labelFit(*label));
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty()) {
            if (qobject_cast<const QPushButton*>(b))
                check(*b, b->text(), buttonFit(*b, QStyle::SE_PushButtonContents));
            else if (qobject_cast<const QCheckBox*>(b))
                check(*b, b->text(), buttonFit(*b, QStyle::SE_CheckBoxContents));
            else if (qobject_cast<const QRadioButton*>(b))
                check(*b, b->text(), buttonFit(*b, QStyle::SE_RadioButtonContents));
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(w); edit && !edit->inputMask().isEmpty()) {
            check(*edit, edit->inputMask(), boxFit(*edit, filledMask(edit->inputMask())));
        }
    }
    return cut;
}

bool showsWhole(const QLineEdit& box, const QString& text)
{
    const Fit fit = boxFit(box, text);
    return fit.needs <= fit.has;
}

}  // namespace testsupport
