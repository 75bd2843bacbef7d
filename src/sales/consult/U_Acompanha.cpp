/*
 * Lays out the printed follow-up log of one budget or order on A4. The constructor does all the
 * work: a page header with company, document and seller, a title band with the client's data, and
 * a summary band whose memo holds the log. The document and log arrive already read, so nothing
 * here queries the database.
 */
#include "sales/consult/U_Acompanha.h"

#include "kit/report/Fonts.h"

namespace sales::consult {

using kit::report::reportFont;

TF_Acompanha::TF_Acompanha(const NoteDocument& doc, const QString& companyName, const QString& log)
{
    page = kit::report::PageSetup::a4();
    title = QStringLiteral("Acompanhamento de Orçamento/Pedidos");
    // Full-width labels and the right-hand print date are placed from this width, so they follow
    // the page setup; the other positions are fixed.
    const double width = page.printableRect().width();

    kit::report::Band* header = addBand(kit::report::BandKind::PageHeader, 110, QStringLiteral("QRBand1"));
    header->addLabel(QRectF(0, 0, width, 22), companyName, reportFont(14, true))->name = QStringLiteral("QRLabel1");
    header
        ->addLabel(QRectF(0, 28, 200, 18), doc.order ? QStringLiteral("PEDIDO") : QStringLiteral("ORÇAMENTO"),
                   reportFont(12, true))
        ->name = QStringLiteral("QRLabel2");
    header
        ->addLabel(QRectF(220, 28, 220, 18), QStringLiteral("Numero.: ") + QString::number(doc.pedido),
                   reportFont(11, true))
        ->name = QStringLiteral("QRLabel3");
    // Placed 200 from the right edge, on the same line as the document's kind and number.
    header->add<kit::report::SysData>(QRectF(width - 200, 28, 200, 18), kit::report::SysData::Kind::Date,
                                      QStringLiteral("Dt.Imp. "));
    header->addLabel(QRectF(0, 50, 220, 18), QStringLiteral("Data ") + doc.date, reportFont(10))->name =
        QStringLiteral("QRLabel4");
    header->addLabel(QRectF(220, 50, 400, 18), QStringLiteral("Vendedor: ") + doc.seller, reportFont(10))->name =
        QStringLiteral("QRLabel5");
    header->addLabel(QRectF(0, 80, width, 20), QStringLiteral("COMENTARIOS ORÇAMENTO/PEDIDO"), reportFont(12, true))
        ->name = QStringLiteral("QRLabel6");
    header->frame.bottom = true;

    // The client's data sits in a Title band, apart from the PageHeader band that carries the
    // document's number.
    kit::report::Band* client = addBand(kit::report::BandKind::Title, 70, QStringLiteral("QRBand3"));
    client->addLabel(QRectF(0, 4, width, 18), QStringLiteral("Nome do Cliente: ") + doc.client, reportFont(10))->name =
        QStringLiteral("QRLabel7");
    client
        ->addLabel(QRectF(0, 24, width, 18),
                   QStringLiteral("Telefone............: ") + doc.phone + QStringLiteral("   Celular: ") + doc.cell +
                       QStringLiteral("   Fax: ") + doc.fax,
                   reportFont(10))
        ->name = QStringLiteral("QRLabel8");
    client->addLabel(QRectF(0, 44, width, 18), QStringLiteral("Profissional ") + doc.architect, reportFont(10))->name =
        QStringLiteral("QRLabel9");

    // The log has no fixed length, so the heights of 40 and 30 are only a start: the memo wraps at
    // the page width and is set to stretch instead of sizing itself to its text.
    kit::report::Band* body = addBand(kit::report::BandKind::Summary, 40, QStringLiteral("QRBand2"));
    QRMemo1 = body->add<kit::report::Memo>(QRectF(0, 4, width, 30));
    QRMemo1->name = QStringLiteral("QRMemo1");
    QRMemo1->font = reportFont(10);
    QRMemo1->wordWrap = true;
    QRMemo1->autoStretch = true;
    QRMemo1->autoSize = false;
    QString text = log;
    // Stored entries are separated by "\r\n"; the memo is given plain "\n" breaks. The change is
    // made on a copy, and the stored log keeps its own.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QRMemo1->setText(text);
}

}  // namespace sales::consult
