// Pictures of the catalogue: how a picture column is shown (CarregaImagem),
// and the picture maintenance of TF_Imagem without widgets: a picture is
// chosen from a file and stored byte for byte, or removed. A file that is not
// a picture is refused before anything is stored.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QByteArray>
#include <QObject>
#include <memory>

namespace kit::ui {
class ImageView;
}

namespace registers {

inline const QString kDesejaGravarArquivo = QStringLiteral("Deseja gravar este arquivo?");
inline const QString kDesejaExcluirImagem = QStringLiteral("Deseja Excluir Esta Imagem?");
inline const QString kNaoEImagem = QStringLiteral("Não é um arquivo de som ou imagem Válido");

// Pictures of products (LIBERA): include, alter, consult.
inline constexpr int kImagemInclui = 41;
inline constexpr int kImagemAltera = 42;
inline constexpr int kImagemConsulta = 44;

// The table a picture window keeps: its list (every column it shows, the
// key CODIGO among them, never the picture) and the table whose IMAGEM it
// writes by CODIGO.
struct PictureTable {
    QString table;
    QString listSql;
};
// The catalogue (TF_Imagem): products by description.
PictureTable productPictureTable();

// Shows a picture column in `target`, decoded in memory. Bytes that are not a
// picture show nothing. When `ds` is given, a picture is shown only while the
// data set is browsing a row: while it is closed, empty or edited the target
// keeps what it showed (an empty column always clears it).
void CarregaImagem(const QByteArray& bytes, kit::ui::ImageView* target, const kit::db::DataSet* ds = nullptr);

class ProductPictures : public QObject {
    Q_OBJECT
public:
    explicit ProductPictures(const Context& ctx, PictureTable table = productPictureTable(), QObject* parent = nullptr);
    ~ProductPictures() override;

    void open();   // the list, in description order
    void close();  // what is still open is rolled back

    kit::db::DataSet& list() { return *list_; }
    // The current row's picture (empty when none).
    QByteArray picture() const;

    // "Selecionar e Gravar Imagem" and "Excluir Imagem" need right 41 or 42;
    // shows the refusal when the user holds neither.
    bool testRight();
    // Stores the file as the current row's picture after "Deseja gravar este
    // arquivo?". A file that cannot be read or is no picture is refused with
    // a message. Whatever happened, the list is read again and stands on the
    // same row. Returns whether the picture was stored.
    bool storeFile(const QString& path);
    // After "Deseja Excluir Esta Imagem?" clears the current row's picture;
    // the list is read again and stands on its first row.
    bool removePicture();

    // Every change of the two search texts: the first item whose description
    // (or code, as text) contains the text; "Nenhum registro encontrado!"
    // when none. Returns whether the list moved to one.
    bool searchDescription(const QString& text);
    bool searchCode(const QString& text);

private:
    bool search(const QString& column, const QString& text);
    void reopen(const QVariant& stayOn);
    bool writePicture(const QVariant& code, const QVariant& bytes);

    Context ctx_;
    PictureTable table_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> list_;
};

}  // namespace registers
