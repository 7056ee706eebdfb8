// The chart's drawing code (speed-chart.js, a file of its own on the site), fetched when the
// gearing section is first drawn or drawn ahead: the first visit does not carry it. Should it not
// arrive, the section is drawn without the chart and the next drawing asks again.
let attempts = 0;
let loading = null;
let render = null;

const importChart = () =>
    attempts++ === 0 ? import('./speed-chart.js') : import(`./speed-chart.js?${attempts}`);

// Settles once the drawing code has arrived (or failed to).
export function loadSpeedChart() {
    loading ??= importChart().then(
        (module) => {
            render = module.renderSpeedChart;
        },
        (error) => {
            loading = null;
            throw error;
        },
    );
    return loading;
}

// renderSpeedChart once it has arrived, else null.
export const speedChart = () => render;
