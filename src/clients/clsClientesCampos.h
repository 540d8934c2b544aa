#pragma once
// clsClientesCampos: la clase de registro de los establecimientos de una parte (tabla
// ClientesCampos, clave ClienteCampoId): campos, plantas y domicilios, cada uno con su calle o
// ruta, su localidad de la ONCCA (el partido y la provincia salen de la localidad), el número de
// planta de la ONCCA, los kilómetros a la planta, el CUIT del titular y el RENSPA. Las cartas de
// porte los nombran como origen, destino y planta; los archivos oficiales leen el domicilio fiscal.
//
// Es la plantilla de los subregistros (clsSubregistro) con:
//  - el nombre obligatorio ("Ingrese Datos, es Obligatorio el Campo:  Nombre");
//  - un solo domicilio fiscal por parte: grabar un establecimiento marcado "Es domicilio Fiscal"
//    quita la marca de los demás de la misma parte, en la misma transacción que la fila (se graban
//    los dos cambios o ninguno). Nada exige que una parte tenga domicilio fiscal;
//  - la búsqueda "Establecimientos" (código, nombre, número de planta, calle, número y
//    localidad) y la grilla (parte, establecimiento, localidad, partido y provincia): un
//    establecimiento sin localidad (o, en la grilla, sin partido o provincia) se graba pero no se
//    lista;
//  - con la opción CamposConBaja, los dados de baja (baja = 1) no aparecen en la búsqueda ni en la
//    grilla filtradas por la parte (la grilla del padrón, sin filtro, los sigue mostrando).
// Las búsquedas de los destinos, los orígenes y los partidos, el domicilio fiscal y la planta
// son para las pantallas de cereales.
#include "clients/clsSubregistro.h"
#include <initializer_list>

class clsClientesCampos : public clsSubregistro {
public:
    clsClientesCampos();
    /// La tabla y la ventana "Establecimientos" (FrmClientesCampos).
    static const DefinicionSubregistro& Definicion();

    /// Búsqueda "Establecimientos" de los que la parte del filtro tiene como destino de alguna
    /// carta de porte (sin filtro: todos, como Find). La fila elegida pasa a ser la actual.
    void FindDestinos(QWidget* Txt1, QWidget* Txt2);
    /// Búsqueda "Origenes": las provincias de origen (código y nombre) de las cartas de porte
    /// dirigidas a la parte del filtro. Solo llena los cuadros.
    void FindOrigen(QWidget* Txt1, QWidget* Txt2);
    /// Búsqueda "Partidos/Dptos": los partidos de los establecimientos de la parte
    /// `lngClienteid` ("código-nombre") con su provincia, desde `strTexto`. Solo llena los cuadros.
    void FindPartidos(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto, qint64 lngClienteid);
    /// Carga (solo lectura) los establecimientos de la parte marcados como domicilio fiscal;
    /// true si hay alguno (Campos lee el primero).
    bool getDomicilioFiscal(qint64 lngClienteid);
    /// Recorre desde el primero los establecimientos cargados y se detiene en el primero con
    /// número de planta; false si ninguno lo tiene o si no hay nada cargado.
    bool GetPlanta();

protected:
    /// El nombre y, con la marca de domicilio fiscal, la marca de los otros establecimientos de
    /// la parte (dentro de la transacción de la grabación).
    void AntesDeGrabar() override;
    /// Con CamposConBaja, fuera los dados de baja.
    QString CondicionFiltrada(const QString& alias) const override;

private:
    /// Una búsqueda que solo llena los cuadros (no carga la fila).
    void Ayuda(const QString& sql, const QVariantList& valores, const QString& titulo, const QString& titulos,
               const QString& campos, std::initializer_list<QWidget*> cuadros, const QString& texto);
};
