// The last few results of a costly computation, by key. A press that changes one field (the next
// sprocket, a cell of the matrix chosen) finds what the others give as a press before left it.

// Returns remember(key, compute): the result kept for `key`, or compute()'s, then kept; the
// `size` results used last are kept.
export function recentResults(size) {
    const kept = new Map();
    return (key, compute) => {
        if (kept.has(key)) {
            const result = kept.get(key);
            kept.delete(key);
            kept.set(key, result);
            return result;
        }
        const result = compute();
        kept.set(key, result);
        if (kept.size > size) kept.delete(kept.keys().next().value);
        return result;
    };
}
