// Times a function by repeating it until about half a second has passed.
export function timePerCall(label: string, run: () => unknown, minMs = 500): number {
  for (let i = 0; i < 100; i++) run();
  let iterations = 0;
  const start = performance.now();
  let elapsed = 0;
  while (elapsed < minMs) {
    for (let i = 0; i < 100; i++) run();
    iterations += 100;
    elapsed = performance.now() - start;
  }
  const perCallUs = (elapsed * 1000) / iterations;
  console.log(`${label.padEnd(48)} ${perCallUs.toFixed(2).padStart(10)} us/call  (${iterations} calls)`);
  return perCallUs;
}
