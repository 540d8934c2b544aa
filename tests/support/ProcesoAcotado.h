#pragma once
// Una lectura de un archivo hostil en un proceso aparte, con la memoria y el tiempo acotados: lo que
// agotaría la memoria o no terminaría falla el caso en vez de tumbar o colgar las pruebas.
//
//   EXPECT_EQ(EnProcesoAcotado([&] { return basAfipSoap::Leer(bomba) ? "leída" : "rechazada"; }), "rechazada");
#include <QtGlobal>
#include <functional>
#include <string>

/// Corre `leer` en un proceso hijo que no puede tomar más de `megabytes` de memoria además de la que
/// ya ocupa el programa, con un plazo: lo que devuelve `leer`, o lo que le pasó al proceso ("sin
/// memoria", "falla: <what()>" si lanzó otra excepción, "no terminó en 10000 ms", "terminó por la
/// señal 11").
std::string EnProcesoAcotado(const std::function<std::string()>& leer, qint64 megabytes = 512, int milisegundos = 10000);
