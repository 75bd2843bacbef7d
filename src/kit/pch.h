// Precompiled header: the Qt headers nearly every unit includes. Libraries
// that do not link the GUI modules simply get the core part.
#pragma once
#ifdef __cplusplus
#include <QtCore>
#if __has_include(<QtWidgets>)
#include <QtGui>
#include <QtWidgets>
#endif
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#endif
