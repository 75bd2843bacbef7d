// The rights and customer firms the service-order screens test.
#pragma once

#include <QString>

namespace operations::serviceorders {

constexpr int kRightProducao = 118;         // "Ordem de Serviço (Produção)"
constexpr int kRightSomenteConsulta = 135;  // "Somente Consultar Ordem de Produção"
constexpr int kRightInclusao = 196;         // "Autorizar a inclusão de itens em O.S."

inline const QString kInstallationFirm = QStringLiteral("90.000.001/0001-01");  // installation orders
inline const QString kProjectFirm = QStringLiteral("90.000.014/0001-14");       // carriers, project approval
inline const QString kLabelFirm = QStringLiteral("90.000.016/0001-16");         // labels always on
inline const QString kInclusionFirm = QStringLiteral("90.000.017/0001-17");     // item inclusion by right
inline const QString kPriceFirm = QStringLiteral("90.000.018/0001-18");         // unit price editable

}  // namespace operations::serviceorders
