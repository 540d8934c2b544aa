#pragma once
// Instancia de las pruebas de la cobranza de la cuenta corriente: la ventana "Cuenta Corriente" de
// las pruebas de la cuenta (reloj en el 15/04/2024, PEREZ JUAN cuenta 15) con la cobranza enganchada,
// el prefijo de caja 3, el usuario 7 y un plan chico:
//   DEUDORES (cuenta de la categoría de PEREZ), CAJA 7 (EFE, del usuario 7), CAJA GENERAL (EFE),
//   CHEQUES (cod_ind CH), BANCO (BCO), RET GAN 7 y RET GAN (IVA/RG, la primera del usuario 7),
//   RET IB (IVA/RI).
// Formas de pago: 1 EFECTIVO (EFE), 2 CHEQUE (CH, pide todo), 3 TRANSFERENCIA (BCO, pide número),
// 6 RET. GANANCIAS (RG, tipo 40), 7 RET. ING. BRUTOS (RI, tipo 41). Bancos 007 GALICIA y 011 NACION.
#include "../accounts/ventana_prueba.h"
#include "CajasPrueba.h"
#include "PlanPrueba.h"
#include "collections/CobranzaCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/sesion/basUsuarios.h"
#include <QLabel>

using namespace PantallaPrueba;

class PruebaCobranzaCtaCte : public PruebaVentanaCtaCte {
protected:
    qint64 deudores = 0, caja7 = 0, cajaGeneral = 0, cheques = 0, banco = 0, retGan7 = 0, retGan = 0, retIB = 0;

    void SetUp() override {
        PruebaVentanaCtaCte::SetUp();
        CobranzaCtaCte::Instalar();
        Sistema().UsuarioId = 7;
        Sistema().UsuarioRealId = 0;
        ParametrosCajaPrueba p;
        p.prefijo = 3;
        fijarParametrosCaja(p);
        deudores = crearCuenta(CuentaPrueba("01030100", "DEUDORES"));
        caja7 = crearCuenta(CuentaPrueba("01010101", "CAJA 7").trabajaCon("EFE").columna("CtaCte", "7"));
        cajaGeneral = crearCuenta(CuentaPrueba("01010102", "CAJA GENERAL").trabajaCon("EFE"));
        cheques = crearCuenta(CuentaPrueba("01010201", "CHEQUES").columna("cod_ind", "CH"));
        banco = crearCuenta(CuentaPrueba("01020101", "BANCO").trabajaCon("BCO"));
        retGan7 = crearCuenta(CuentaPrueba("01050101", "RET GAN 7").trabajaCon("IVA").columna("cod_ind", "RG").columna("CtaCte", "7"));
        retGan = crearCuenta(CuentaPrueba("01050102", "RET GAN").trabajaCon("IVA").columna("cod_ind", "RG"));
        retIB = crearCuenta(CuentaPrueba("01050201", "RET IB").trabajaCon("IVA").columna("cod_ind", "RI"));
        const qint64 categoria = crearCategoria(CategoriaPrueba("PROVEEDORES").cuenta(deudores));
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Clientes SET CategoriaId = ? WHERE ClienteId = ?"), {categoria, perez});
        struct F { int id; const char* nombre; const char* grupo; int pide; QVariant tipo; };
        for (const F& f : std::vector<F>{{1, "EFECTIVO", "EFE", 0, QVariant()}, {2, "CHEQUE", "CH", 1, QVariant()},
                                         {3, "TRANSFERENCIA", "BCO", 0, QVariant()}, {6, "RET. GANANCIAS", "RG", 0, 40},
                                         {7, "RET. ING. BRUTOS", "RI", 0, 41}}) {
            basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO MovCajaFPago (MCFPagoId, Nombre, PideNro, PideBco, PideSuc, PideFecha, PideVto, "
                                                          "PideCuit, PideNombre, GrupoCuentas, TipoComprobanteId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                           {f.id, QString::fromLatin1(f.nombre), f.id == 1 ? 0 : 1, f.pide, f.pide, f.id == 1 ? 0 : 1, f.pide, f.pide,
                                            f.pide, QString::fromLatin1(f.grupo), f.tipo});
        }
        for (const auto& [id, nombre] : std::vector<std::pair<const char*, const char*>>{{"007", "GALICIA"}, {"011", "NACION"}})
            basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Bancos (BancoId, Nombre) VALUES (?, ?)"),
                                           {QString::fromLatin1(id), QString::fromLatin1(nombre)});
        CobranzaCtaCte::SetImpresorComprobante([this](qint64 id) { impresos << id; });
    }
    void TearDown() override {
        CobranzaCtaCte::SetImpresorComprobante({});
        CobranzaCtaCte::SetBuscadorCartera({});
        PruebaVentanaCtaCte::TearDown();
    }

    /// Abre la ventana con PEREZ y "Consultar" (lo abierto leído); devuelve su cobranza.
    CobranzaCtaCte& Cobranza() {
        Abrir();
        Parte(perez, 15);
        Consultar();
        CobranzaCtaCte* c = CobranzaCtaCte::De(*w_);
        EXPECT_NE(c, nullptr);
        return *c;
    }
    /// La fila de FgrCP cuyo importe a cancelar es `importe` ("1,500.00"); -1 si no está.
    int FilaCP(const QString& importe) const {
        for (int r = 1; r < w_->FgrCP->Rows(); ++r)
            if (w_->FgrCP->TextMatrix(r, CobranzaCtaCte::cpImporte) == importe) return r;
        return -1;
    }
    void Tildar(int fila, bool si = true) { w_->FgrCP->SetTextMatrix(fila, CobranzaCtaCte::cpElegido, si ? "-1" : "0"); }
    /// Tilda las filas de esos importes y carga las formas de pago.
    bool CargarCon(CobranzaCtaCte& c, const QStringList& importes) {
        for (const QString& i : importes) {
            const int f = FilaCP(i);
            EXPECT_GT(f, 0) << i.toStdString();
            if (f > 0) Tildar(f);
        }
        return c.CargarFormaPago();
    }
    /// Un renglón de formas de pago como lo escribe el usuario, celda por celda (cada celda que deja
    /// corre su regla): forma, cuenta (texto de su lista), importe y las demás celdas (número, banco,
    /// sucursal, fecha, vencimiento, CUIT, titular).
    void Renglon(CobranzaCtaCte&, int fila, const QString& forma, const QString& cuenta, const QString& importe,
                 const QStringList& resto = {}) {
        Grilla& g = *w_->fgFP;
        g.Select(fila, CobranzaCtaCte::fpForma);
        g.SetTextMatrix(fila, CobranzaCtaCte::fpForma, forma);
        g.Select(fila, CobranzaCtaCte::fpCuenta);
        g.SetTextMatrix(fila, CobranzaCtaCte::fpCuenta, cuenta);
        g.Select(fila, CobranzaCtaCte::fpImporte);
        g.SetTextMatrix(fila, CobranzaCtaCte::fpImporte, importe);
        for (int k = 0; k < resto.size(); ++k) g.SetTextMatrix(fila, CobranzaCtaCte::fpNumero + k, resto[k]);
        g.Select(fila, CobranzaCtaCte::fpNumero);
    }
    static QStringList Filas(const QString& sql, const QStringList& columnas, const QVariantList& valores = {}) {
        return FilasTexto(basConexiones::GetRs(sql, valores), columnas);
    }
    static qint64 Contar(const QString& tabla) {
        return ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla), {}).toLongLong();
    }
    QList<qint64> impresos;
};
