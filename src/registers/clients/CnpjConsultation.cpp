/*
 * Draws a five-character captcha and, once the typed copy matches it, fetches a firm's data by
 * CNPJ. The code behind the last picture is kept in the object, so captcha() has to run before
 * consult() can succeed. One static slot holds an installed replacement; while it is null, callers
 * get a default object that lives as long as the program.
 */
#include "registers/clients/CnpjConsultation.h"

#include "kit/ui/Prompts.h"
#include "shell/routines/WebLookups.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace registers {

namespace {

// The data module's company-data look-up behind a captcha of its own.
class PublisherConsultation : public CnpjConsultation {
public:
    QByteArray captcha() override
    {
        // I, O, 0 and 1 are left out because they are easily misread for one another.
        static const QString letters = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
        code_.clear();
        for (int i = 0; i < 5; ++i)
            code_ += letters.at(QRandomGenerator::global()->bounded(int(letters.size())));
        QImage img(180, 50, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        auto* rnd = QRandomGenerator::global();
        p.setPen(QPen(Qt::lightGray, 1));
        for (int i = 0; i < 12; ++i)
            p.drawLine(rnd->bounded(180), rnd->bounded(50), rnd->bounded(180), rnd->bounded(50));
        QFont f(QStringLiteral("DejaVu Sans Mono"), 22, QFont::Bold);
        p.setFont(f);
        p.setPen(Qt::darkBlue);
        // Characters stand 32 pixels apart from x = 12, so the fifth starts at 140 of 180; the
        // baseline varies from 30 to 38.
        for (int i = 0; i < code_.size(); ++i)
            p.drawText(12 + i * 32, 34 + rnd->bounded(9) - 4, QString(code_.at(i)));
        p.end();
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        return png;
    }

    bool consult(const QString& maskedCnpj, const QString& typed, bool removeDoubleBlanks,
                 shell::TResultCNPJ& out) override
    {
        // An empty code refuses whatever is typed. Lower case and blanks around the text are
        // accepted, and after a wrong copy the same picture can be tried again.
        if (code_.isEmpty() || typed.trimmed().toUpper() != code_) {
            kit::ui::prompts().error(QStringLiteral("Captcha incorreto, digite novamente."));
            return false;
        }
        // The code is spent before the look-up, so even one that finds nothing needs a new
        // captcha.
        code_.clear();
        QString digits = maskedCnpj;
        digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        // The look-up fills a local result, which leaves `out` untouched on the paths that return
        // false.
        shell::TResultCNPJ r;
        switch (shell::consultaCNPJ(digits, r)) {
        case shell::LookupOutcome::Failed: return false;
        case shell::LookupOutcome::NotFound:
            kit::ui::prompts().error(QStringLiteral("CNPJ não encontrado."));
            return false;
        case shell::LookupOutcome::Found: break;
        }
        if (removeDoubleBlanks) {
            for (QString* s : {&r.RazaoSocial, &r.NomeFantasia, &r.Email, &r.Telefone1, &r.Telefone2, &r.Cep,
                               &r.Logradouro, &r.Numero, &r.Complemento, &r.Bairro, &r.Municipio, &r.UF})
                *s = withoutDoubleBlanks(*s);
        }
        out = r;
        return true;
    }

private:
    QString code_;
};

// Returns the pointer by reference so that installCnpjConsultation can swap it in place.
CnpjConsultation*& installed()
{
    static CnpjConsultation* c = nullptr;
    return c;
}

}  // namespace

CnpjConsultation& cnpjConsultation()
{
    static PublisherConsultation fallback;
    return installed() ? *installed() : fallback;
}

CnpjConsultation* installCnpjConsultation(CnpjConsultation* c)
{
    return std::exchange(installed(), c);
}

QString withoutDoubleBlanks(const QString& s)
{
    QString out = s;
    // One pass turns four blanks into two, so passes repeat until no pair is left.
    while (out.contains(QLatin1String("  ")))
        out.replace(QLatin1String("  "), QLatin1String(" "));
    return out;
}

}  // namespace registers
