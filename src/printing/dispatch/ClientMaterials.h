// The materials a client hands over for the job (sinks, taps ...), kept per
// document and room in MAT_CLI: the list of one document, a row entered or
// altered, a row deleted. Each change is committed at once.
//
//   ClientMaterials materials(form.Qy_MatCli);
//   // the stored document shown, never the number typed in "Documento:"
//   // (empty when none is shown: nothing listed)
//   materials.open(form.documentScope().storedShown() ? form.QY_MOVIMENTO.field("CODIGO").asString() : QString());
//   if (auto refusal = materials.save(ClientMaterials::Mode::New, entry)) prompts().information(*refusal);
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace kit::db {
class DataSet;
}

namespace printing {

inline const QString kMaterialNumerosInvalidos =
    QStringLiteral("O pedido e o código do cliente devem ser números inteiros.");
inline const QString kSemDadosParaImpressao = QStringLiteral("Não possui dados para impressão");
inline const QString kConfirmaExclusaoMaterial = QStringLiteral("Confirma a Exclusao Deste Lançamento?");
inline const QString kMaterialNaoEncontrado = QStringLiteral("Este material não está mais na lista do documento.");

// One material as the panel's boxes hold it.
struct ClientMaterialEntry {
    QDate data;
    QString pedido;  // the document number
    QString codcli;  // the client's code
    QString nomcli;
    QString ambiente;
    QString descricao;
};

class ClientMaterials {
public:
    // Over the form's data set on MAT_CLI (its transaction commits each change).
    explicit ClientMaterials(kit::db::DataSet& matCli);

    // The document's materials, by room: the document number read as a whole
    // number; none for a document without one.
    void open(const QString& documentNumber);

    enum class Mode { New, Alter };
    // Writes the entry as a new row, or into the row of key `key` (MAT_CLI.
    // CODIGO) when altering, and commits; the refusal's text when the
    // document or client is no whole number or the row altered is gone,
    // nothing written then.
    std::optional<QString> save(Mode mode, const ClientMaterialEntry& entry, const QVariant& key = {});
    // Deletes the current row and commits (nothing on an empty list).
    void removeCurrent();

    ClientMaterialEntry current() const;
    // The key of the current row (null on an empty list).
    QVariant currentKey() const;
    bool isEmpty() const;

private:
    kit::db::DataSet& ds_;
};

}  // namespace printing
