import type { ChartData } from "./chart-data";

/** The chart's figures as a table, for screen readers (the chart itself is hidden from them). */
export function ChartTable({ data, caption }: { data: ChartData; caption: string }) {
  const series = data.series.filter((one) => !one.notInTable);
  return (
    // A table cannot be narrower than its text: the box around it is the one made invisible.
    <div className="sr-only">
      <table data-testid="chart-table">
        <caption>{caption}</caption>
        <thead>
          <tr>
            <th scope="col">{data.xAxis.label}</th>
            {series.map((one) => (
              <th scope="col" key={one.label}>
                {one.label}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {data.x.map((x, row) => (
            <tr key={row}>
              <th scope="row">{data.xAxis.format(x)}</th>
              {series.map((one) => {
                const value = one.values[row];
                return <td key={one.label}>{value === null ? "—" : data.yAxis.format(value)}</td>;
              })}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
