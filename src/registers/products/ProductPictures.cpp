/*
 * Shows, stores, removes and finds pictures for a table whose rows are keyed by CODIGO. The list
 * and the pictures share one transaction: open() fills the list, picture() reads the current row's
 * image by key, and both storeFile and removePicture write through writePicture and then reopen
 * the list. The searches query the table and move the list to the match.
 */
#include "registers/products/ProductPictures.h"

#include "registers/pattern/RegisterPattern.h"
#include "registers/products/ProductColumns.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/UpdateOne.h"
#include "kit/text/Format.h"
#include "kit/ui/ImageView.h"
#include "kit/ui/Pictures.h"
#include "kit/ui/Prompts.h"

#include <QFile>

namespace registers {

using kit::ui::prompts;

void CarregaImagem(const QByteArray& bytes, kit::ui::ImageView* target, const kit::db::DataSet* ds)
{
    if (!target)
        return;
    // This comes before the data set test, so an empty picture clears the target even while the
    // row is being edited.
    if (bytes.isEmpty()) {
        target->clear();
        return;
    }
    if (ds && (ds->state() != kit::db::DataSet::State::Browse || ds->isEmpty()))
        return;
    target->setBytes(bytes);
}

PictureTable productPictureTable()
{
    // The grid's columns; each picture is read by its key when shown.
    return {QStringLiteral("PRODUTOS"),
            QStringLiteral("select CODIGO, DESCRICAO, VL_VENDA, CUSTO, GRUPO, DTCAD, MARCA, UN, SALDO_M2, "
                           "FORNECEDOR from PRODUTOS order by DESCRICAO")};
}

ProductPictures::ProductPictures(const Context& ctx, PictureTable table, QObject* parent)
    : QObject(parent), ctx_(ctx), table_(std::move(table))
{
    // The data set works on this transaction, so the transaction is created first; being declared
    // first, it is also destroyed last.
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database(), kit::db::EndAction::Rollback);
    list_ = std::make_unique<kit::db::DataSet>(*tr_);
    list_->setSql(table_.listSql);
}

ProductPictures::~ProductPictures() = default;

void ProductPictures::open()
{
    list_->open();
    list_->first();
}

void ProductPictures::close()
{
    // The list is closed before the transaction it reads through is ended.
    list_->close();
    if (tr_->isActive())
        tr_->rollback();
}

QByteArray ProductPictures::picture() const
{
    if (!list_->isActive() || list_->isEmpty())
        return {};
    return pictureOf(*tr_, table_.table, list_->value(QStringLiteral("CODIGO")));
}

bool ProductPictures::testRight()
{
    // Either right is enough. storeFile and removePicture do not ask for it themselves, so the
    // caller does so before them.
    if (ctx_.granted(kImagemInclui) || ctx_.granted(kImagemAltera))
        return true;
    prompts().information(kRefusal);
    return false;
}

bool ProductPictures::writePicture(const QVariant& code, const QVariant& bytes)
{
    try {
        // The row asked about, or none: a product another seat deleted while
        // the question waited gets no picture, and that is no success.
        kit::db::updateOne(*tr_,
                           QStringLiteral("update %1 set IMAGEM = :IMAGEM where CODIGO = :c")
                               .arg(kit::db::checkedIdentifier(table_.table)),
                           {{QStringLiteral("IMAGEM"), bytes}, {QStringLiteral("c"), code}});
        // The retaining forms end the work but keep the transaction context, so the same
        // transaction serves the reopened list.
        tr_->commitRetaining();
        return true;
    } catch (const kit::db::DbError& e) {
        // A failure of the rollback is swallowed so that the user is told the first error, the one
        // that explains why nothing was stored. The rollback comes before the message, so the
        // failed work is not held while the message waits.
        try {
            tr_->rollbackRetaining();
        } catch (const kit::db::DbError&) {}
        prompts().error(e.message());
        return false;
    }
}

void ProductPictures::reopen(const QVariant& stayOn)
{
    list_->close();
    list_->open();
    list_->first();
    // With a null key, as removePicture passes, the list simply stays on its first row.
    if (stayOn.isValid() && !stayOn.isNull())
        list_->locate(QStringLiteral("CODIGO"), stayOn);
}

bool ProductPictures::storeFile(const QString& path)
{
    // The key is taken before the question is asked, and the same one serves the update and the
    // return to the row. It stays null when the list is closed or empty, and then nothing is
    // stored.
    const QVariant code = list_->isActive() && !list_->isEmpty() ? list_->value(QStringLiteral("CODIGO")) : QVariant();
    bool stored = false;
    if (!path.isEmpty() && code.isValid() && !code.isNull()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            prompts().error(QStringLiteral("Não foi possível abrir o arquivo ") + path);
        } else {
            // The bytes tested are the very bytes stored, as the file is read only once.
            const QByteArray bytes = file.readAll();
            // Only a picture is stored: anything else would be kept as an
            // empty picture nobody can see.
            if (!kit::ui::isImage(bytes))
                prompts().information(kNaoEImagem);
            else if (prompts().confirm(kDesejaGravarArquivo))
                stored = writePicture(code, bytes);
        }
    }
    // Every path ends here, also an empty path, a refused file or a declined question.
    reopen(code);
    return stored;
}

bool ProductPictures::removePicture()
{
    if (!list_->isActive() || list_->isEmpty())
        return false;
    bool removed = false;
    // A null value sets IMAGEM to NULL, which pictureOf later returns as empty bytes.
    if (prompts().confirm(kDesejaExcluirImagem))
        removed = writePicture(list_->value(QStringLiteral("CODIGO")), QVariant());
    reopen({});
    return removed;
}

bool ProductPictures::search(const QString& column, const QString& text)
{
    // The match taken is the one with the lowest code, not the first in the list's own order.
    // Searching codes for "12" makes the pattern "%12%", which fits both 12 and 112, and 12 is
    // chosen.
    kit::db::Query q(*tr_, QStringLiteral("SELECT CODIGO FROM %1 WHERE UPPER(%2) LIKE :N Order By Codigo")
                               .arg(kit::db::checkedIdentifier(table_.table), kit::db::checkedIdentifier(column)));
    q.bind(QStringLiteral("N"), QString(QLatin1Char('%') + kit::text::upperAnsi(text) + QLatin1Char('%')));
    q.open();
    if (q.eof()) {
        prompts().information(kNoMatch);
        return false;
    }
    // The query asks the table but locate looks in the open list, so locate's answer is the one
    // returned.
    return list_->locate(QStringLiteral("CODIGO"), q.value(QStringLiteral("CODIGO")));
}

bool ProductPictures::searchDescription(const QString& text)
{
    return search(QStringLiteral("DESCRICAO"), text);
}

bool ProductPictures::searchCode(const QString& text)
{
    return search(QStringLiteral("CODIGO"), text);
}

}  // namespace registers
