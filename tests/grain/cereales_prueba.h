#pragma once
// Instancia de las pruebas de las cartas de porte: el objeto sistema, el reloj en el 15/03/2024, las
// especies 2 (MAIZ) y 3 (SOJA) y todas las opciones apagadas.
#include "CerealesPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "grain/ClsCartasPorte.h"
#include <QLineEdit>

class PruebaCartasPorte : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        Opciones::Limpiar();
        Entorno::SetReloj([] { return QDateTime(Hoy(), QTime(10, 30)); });
        crearEspecie(2, QStringLiteral("MAIZ"));
        crearEspecie(3, QStringLiteral("SOJA"));
    }
    void TearDown() override {
        Entorno::SetReloj({});
        Opciones::Limpiar();
        PruebaConSistema::TearDown();
    }
    static QDate Hoy() { return QDate(2024, 3, 15); }
    static QVariant Columna(qint64 cartaPorteId, const QString& columna) {
        return ValorConsulta(QStringLiteral("SELECT %1 FROM CartasPorte WHERE CartaPorteId = ?").arg(columna), {cartaPorteId});
    }
    /// Un parámetro de la empresa, ya leído por el objeto sistema.
    static void Parametro(const QString& columna, const QVariant& valor) {
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Parametros SET %1 = ?").arg(columna), {valor});
        Sistema().AbrirRs();
    }

    QLineEdit txt1, txt2, txt3;
};
