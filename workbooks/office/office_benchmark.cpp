// The time of one engine call that waits for its answer, the unit of what a tabulis2 run spends
// on the connection beside the engine's own work: a call that costs the engine next to nothing
// (whether a workbook computes automatically), on a workbook of an engine of our own.
#include <benchmark/benchmark.h>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/sheet/XCalculatable.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include <cstdlib>

#include "workbooks/office/office.h"
#include "workbooks/office/uno_bootstrap.h"

namespace {

namespace css = com::sun::star;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

void AnEngineCallThatWaitsForItsAnswer(benchmark::State& state) {
    unsetenv("TABULIS_OFFICE_PIPE");
    office::Engine engine;
    engine.connect();
    css::uno::Sequence<css::beans::PropertyValue> hidden(1);
    hidden.getArray()[0].Name = "Hidden";
    hidden.getArray()[0].Value <<= true;
    const Reference<css::sheet::XCalculatable> workbook(
        css::frame::Desktop::create(office::connectToRunning(engine.pipeName()))
            ->loadComponentFromURL("private:factory/scalc", "_blank", 0, hidden),
        UNO_QUERY_THROW);
    for (auto _ : state)
        benchmark::DoNotOptimize(workbook->isAutomaticCalculationEnabled());
    Reference<css::util::XCloseable>(workbook, UNO_QUERY_THROW)->close(true);
}

BENCHMARK(AnEngineCallThatWaitsForItsAnswer)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
BENCHMARK_MAIN();
