// Argument and result types of the herblore operations.
// eslint-disable-next-line @typescript-eslint/no-empty-object-type
export interface HerbloreOperations {}
