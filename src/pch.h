// Cabeceras precompiladas: Qt y la biblioteca estándar que casi todo archivo usa.
#pragma once
#ifdef __cplusplus
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
#include <QtSql>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#endif
