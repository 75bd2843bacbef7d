/*
 * Draws a plate for each of five pages and shows the one whose radio button is switched on. The
 * constructor pairs each radio with its image and colour, fills the images with JPEG bytes and
 * hides them; from then on the toggle handlers alone decide what is visible.
 */
#include "registers/catalogue/U_Catalogo.h"

#include "ui_U_Catalogo.h"

#include "kit/ui/CheckRules.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace registers {

namespace {

// The catalogue pictures are the shop's own material; until the shop puts its
// photographs in, each shows a plain plate with the catalogue's name, kept as
// a JPEG like any picture of the system.
QByteArray catalogue(const QString& name, QSize size, QColor tone)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, tone.lighter(160));
    g.setColorAt(1, tone);
    // A new QImage has undefined pixels, so the gradient must cover the whole of it.
    p.fillRect(img.rect(), g);
    p.setPen(Qt::white);
    QFont f = p.font();
    // A plate 360 high gets 30 points; one 120 high would get 10 and is held at 12.
    f.setPointSize(qMax(12, size.height() / 12));
    f.setBold(true);
    p.setFont(f);
    p.drawText(img.rect(), Qt::AlignCenter, name);
    // The painter has to let go of the image before it is saved.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG");
    return bytes;
}

}  // namespace

TF_Catalogo::TF_Catalogo(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TF_Catalogo>())
{
    ui->setupUi(this);
    const struct {
        QRadioButton* radio;
        kit::ui::ImageView* image;
        QColor tone;
    } pages[] = {
        {ui->RadioButton1, ui->Image1, QColor(90, 90, 110)}, {ui->RadioButton2, ui->Image2, QColor(120, 95, 70)},
        {ui->RadioButton3, ui->Image3, QColor(70, 70, 70)},  {ui->RadioButton4, ui->Image4, QColor(140, 120, 100)},
        {ui->RadioButton5, ui->Image5, QColor(60, 90, 110)},
    };
    // Each handler keeps its own copy of this list, because pages ends with the constructor.
    QList<kit::ui::ImageView*> images;
    for (const auto& page : pages)
        images << page.image;
    for (const auto& page : pages) {
        page.image->setScaling(kit::ui::ImageView::Scaling::Stretch);
        page.image->setBytes(catalogue(page.radio->text(), page.image->size(), page.tone));
        page.image->hide();
        kit::ui::onToggled(page.radio, this, [images, shown = page.image](bool on) {
            // Changing the choice also signals the radio switched off; only the one switched on
            // acts.
            if (!on)
                return;
            for (kit::ui::ImageView* img : images)
                img->setVisible(img == shown);
        });
    }
}

TF_Catalogo::~TF_Catalogo() = default;

}  // namespace registers
