// One supplier's NF-e XML file read for the purchases: the access key, the
// number and issue date, the issuer with its address and the note's totals.
// The reader takes files up to a size cap, refuses any document type
// declaration (no entity of the file's own is ever expanded) and accepts only
// an NF-e ("nfeProc" or a bare "NFe" in the NF-e namespace) with an issuer
// of 14 digits.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace purchasing::nfe {

struct Nfe {
    QString chave;  // the digits after "NFe" in infNFe/@Id
    QString nNF;
    QDateTime emissao;
    // emit
    QString cnpj, xNome, xFant, ie, iest, im, cnae;
    // enderEmit
    QString xLgr, nro, xCpl, xBairro, cMun, xMun, uf, cep, cPais, xPais, fone;
    // total/ICMSTot
    double vNF = 0, vBC = 0, vICMS = 0, vBCST = 0, vST = 0, vFrete = 0, vSeg = 0, vDesc = 0, vIPI = 0, vPIS = 0,
           vCOFINS = 0, vOutro = 0;
};

class NfeError : public std::runtime_error {
public:
    explicit NfeError(const QString& m) : std::runtime_error(m.toStdString()) {}
};

inline constexpr qint64 kMaxNfeBytes = 5LL * 1024 * 1024;

Nfe readNfe(const QString& path);
Nfe parseNfe(const QByteArray& xml);

// The preview of "&Abrir XML", line by line.
QStringList previewLines(const Nfe& n);

// "12.345.678/0001-90" from the 14 digits.
QString punctuatedCnpj(const QString& digits);

}  // namespace purchasing::nfe
