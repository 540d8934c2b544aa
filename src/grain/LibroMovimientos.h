#pragma once
// LibroMovimientos: el libro de movimientos de granos (el libro de stock de un acopio por cereal)
// armado a partir de los movimientos ya leídos y ordenados, sin SQL: una línea por movimiento, el
// cierre de cada día y de cada mes, el saldo corrido en kilos y el par "TRANSPORTE" en cada corte de
// hoja, para que lo impreso caiga en las hojas numeradas de un libro encuadernado (25 renglones: el
// transportado, 23 del libro y el que transporta). Lo usan los tres libros de ClsCartasPorte: el de
// las cartas de porte, el de varias empresas y el de la tabla de salidas .dbf.
//
//   LibroMovimientos::Pedido p;
//   p.desde = QDate(2026, 12, 1); p.hasta = QDate(2026, 12, 31);
//   p.saldoAnterior = 120000; p.renglon = 5;
//   LibroMovimientos libro(p);
//   libro.Armar(filas);                       // filas en orden de cereal, fecha y bruto descendente
//   libro.Lineas();  libro.Saldo();  libro.Renglon();
//
// Las reglas de la contraparte de cada carta (a quién se muestra en el libro según las cuentas del
// remitente, el destinatario y las dos cuentas de orden) también están acá, sin SQL.
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class LibroMovimientos {
public:
    /// Un movimiento leído (una carta, un ajuste o la línea de apertura). Un importe sin valor es
    /// "vacío": no se escribe en la línea y cuenta 0.
    struct Movimiento {
        int especie = 0;
        QString cereal;
        QDate fecha;
        QString tipo;                   // "01", "02", "03", "04" (ajuste)
        QString nro;
        QString cuit;
        QString nombre;
        std::optional<Importe> bruto, netoE, netoS;
        QString observacion;            // la observación a mostrar (ya elegida; vacía = ninguna)
    };

    /// Una línea del libro (la fila del reporte 19).
    struct Linea {
        int especie = 0;
        QString cereal;
        QDate fecha;                    // vacía en el transporte y en los renglones de relleno
        QString tipo, nro, cuit, remitente;
        std::optional<Importe> bruto, netoE, netoS, saldo;
        QString observaciones;
    };

    /// De dónde vienen los movimientos: cambia la apertura, el final del libro y las observaciones.
    enum class Origen {
        Cartas,     // el libro de las cartas de porte: la primera fila es la apertura; llega a `hasta`
        Empresas,   // el de varias empresas: como Cartas, pero termina en el cierre del mes del último día
        Dbf         // el de la tabla de salidas: apertura "STOCK LIBRO ANTERIOR" y el ajuste de mermas a fin de mes
    };

    struct Pedido {
        QDate desde, hasta;
        Importe saldoAnterior;
        bool noCierraMes = false;
        int renglon = 0;                // renglón de la hoja en que sigue el libro
        bool noSaldoAnterior = false;
        Importe mermas;                 // solo Dbf: el ajuste de fin de mes
        Origen origen = Origen::Cartas;
    };

    explicit LibroMovimientos(const Pedido& p);

    /// Arma el libro. `filas` en el orden del libro (cereal, fecha, bruto descendente); con Cartas y
    /// Empresas la primera es la apertura (la fila de "234567"); con Dbf al menos una fila (la
    /// tabla o la fila de relleno), y la primera se saltea si es anterior a `desde`.
    void Armar(const std::vector<Movimiento>& filas);

    const std::vector<Linea>& Lineas() const { return lineas_; }
    /// El saldo final (B) y el renglón alcanzado: lo que vuelve a quien pidió el libro.
    Importe Saldo() const { return saldo_; }
    int Renglon() const { return renglon_; }

    /// Cuenta un renglón escrito; al pasar del 23 escribe el par "TRANSPORTE" (cierra la hoja y abre
    /// la siguiente, con los totales del día que no son 0 y el saldo) y vuelve a 1.
    void VerificaRenglon();

    /// Las líneas como el conjunto que recibe el reporte 19 (en su primera línea).
    static Recordset Filas(const std::vector<Linea>& lineas);

    // ---- la contraparte de cada carta

    /// Las partes de una carta por su número de cuenta (Clientes.NroCtaCte); sin valor = la carta no
    /// tiene esa parte (las comparaciones con una parte que falta no se cumplen nunca).
    struct Cuentas {
        std::optional<qint64> remitente, destinatario, orden1, orden2;
    };
    enum class Parte { Ninguna, Remitente, Destinatario, Orden1, Orden2 };
    /// La parte mostrada en un movimiento de una carta (las trece reglas, la primera que se cumple).
    static Parte ContraparteCarta(int tipoCartaPorte, const Cuentas& c);
    /// La parte mostrada en la salida de una carta.
    static Parte ContraparteSalida(const Cuentas& c);

private:
    void Escribir(Linea l, bool contar = true);
    Linea Base() const;
    void CierreDiario(const QDate& dia, bool conCeros);
    void SinMovimientos(const QDate& dia);
    void CierreMensual(const QDate& dia);
    void AjusteMermas(const QDate& dia);
    void Sumar(const Movimiento& m);

    Pedido p_;
    std::vector<Linea> lineas_;
    Importe saldo_;
    int renglon_ = 0;
    int especie_ = 0;            // el cereal de la fila actual (el de los rellenos y transportes)
    QString cereal_;
    Importe brutoD_, netoED_, netoSD_;   // totales del día
    Importe brutoM_, netoEM_, netoSM_;   // totales del mes
};
